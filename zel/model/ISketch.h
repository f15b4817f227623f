// A sketch: planar construction geometry of a part.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API ISketch : public IGeometry {
public:
    ISketch() = default;
    ISketch(const ISketch&) = default;
    ISketch& operator=(const ISketch&) = default;
    ~ISketch() override;

    // Calls visitor->Visit(ISketch*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
};

}  // namespace Zel
