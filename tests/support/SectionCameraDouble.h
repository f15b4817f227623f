// The test double of a section camera: the neutral answers of the camera
// double (from the origin along -z, +y up), no section planes, and the
// library's default SectioningOperations.
#pragma once

#include <cstdint>

#include "tests/support/ObjectDoubles.h"
#include "zel/geometry/Plane.h"
#include "zel/model/ISectionCamera.h"

namespace Zel::test {

class SectionCameraDouble : public CameraDoubleOf<ISectionCamera> {
public:
    using CameraDoubleOf::CameraDoubleOf;
    uint64_t SectionPlaneCount() const override { return 0; }
    IsValueSpecifiedEnum SectionPlaneAt(uint64_t, Plane&) const override { return kIsValueSpecified_No; }
};

}  // namespace Zel::test
