// A layer: a named set of objects that is shown or hidden as one.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IObject.h"
#include "zel/model/IVisible.h"

namespace Zel {

class ZEL_API ILayer : public IObject, public IVisible {
public:
    ILayer() = default;
    ILayer(const ILayer&) = default;
    ILayer& operator=(const ILayer&) = default;
    ~ILayer() override;

    // Calls visitor->Visit(ILayer*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    // Every layer states its visibility.
    bool IsVisible() const override = 0;
};

}  // namespace Zel
