// A part: a component that holds geometry rather than instances.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IComponent.h"

namespace Zel {

class ZEL_API IPart : public IComponent {
public:
    IPart() = default;
    IPart(const IPart&) = default;
    IPart& operator=(const IPart&) = default;
    ~IPart() override;

    // Calls visitor->Visit(IPart*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
};

}  // namespace Zel
