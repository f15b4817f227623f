// A section camera: a camera whose view is cut by section planes. The
// planes are listed by index, and SectioningOperations tells how they
// combine, as the text of a SectionPlaneOp:
//
//   SectionPlaneOp cut(camera.SectioningOperations());   // "+(0,1)": planes 0 and 1
//   Plane first;
//   camera.SectionPlaneAt(0, first);
//
// A section camera is visited as a camera (Visit(ICamera*)); a consumer that
// handles section cameras tells them from plain cameras itself.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/ICamera.h"

namespace Zel {

class Plane;

class ZEL_API ISectionCamera : public ICamera {
public:
    ISectionCamera() = default;
    ~ISectionCamera() override;

    // The section planes that the indices of the expression refer to. The
    // library neither implements nor calls these two.
    virtual uint64_t SectionPlaneCount() const = 0;
    virtual IsValueSpecifiedEnum SectionPlaneAt(uint64_t index, Plane& plane) const = 0;

    // The expression as SectionPlaneOp::String writes it; empty by default.
    virtual UTF8String SectioningOperations() const;
};

}  // namespace Zel
