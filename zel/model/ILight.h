// A light: a light source of a scene, with a visibility, units and a
// placement like the geometric objects, a colour temperature and a shadow
// colour. Visibility and placement are the producer's to state.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/model/IObject.h"
#include "zel/model/ITransformable.h"
#include "zel/model/IUnit.h"
#include "zel/model/IVisible.h"

namespace Zel {

class Color;

class ZEL_API ILight : public IObject, public IVisible, public IUnit, public ITransformable {
public:
    ILight() = default;
    ILight(const ILight&) = default;
    ILight& operator=(const ILight&) = default;
    ~ILight() override;

    // Calls visitor->Visit(ILight*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual IsValueSpecifiedEnum ColorTemperature(double& temperature) const;
    virtual void Reserved5() = 0;
    virtual IsValueSpecifiedEnum ShadowColor(Color& color) const;
};

}  // namespace Zel
