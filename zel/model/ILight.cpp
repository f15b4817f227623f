/*
 * Dispatches a light to its visitor and supplies defaults for its optional colour queries.
 */
#include "zel/model/ILight.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ILight::~ILight() = default;

void ILight::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

// The argument keeps the caller's value, so test the answer before reading it.
IsValueSpecifiedEnum ILight::ColorTemperature(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ILight::ShadowColor(Color&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
