// The test double of a section camera: the neutral answers of the camera
// double (from the origin along -z, +y up), no section planes, and the
// library's default SectioningOperations.
#pragma once

#include <cstdint>

#include "tests/support/ObjectDoubles.h"
#include "zel/geometry/Plane.h"
#include "zel/model/ISectionCamera.h"

namespace Zel::test {

class SectionCameraDouble : public ObjectDouble<ISectionCamera> {
public:
    using ObjectDouble::ObjectDouble;
    int32_t CameraType() const override { return 0; }
    Position EyePosition() const override { return Position(); }
    UnitVector ViewDirection() const override { return UnitVector(0.0, 0.0, -1.0); }
    UnitVector UpDirection() const override { return UnitVector(0.0, 1.0, 0.0); }
    uint64_t SectionPlaneCount() const override { return 0; }
    IsValueSpecifiedEnum SectionPlaneAt(uint64_t, Plane&) const override { return kIsValueSpecified_No; }
};

}  // namespace Zel::test
