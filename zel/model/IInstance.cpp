/*
 * Supplies the defaults of an instance: visible, without styles or materials, and with no
 * configuration stated. A null visitor is ignored.
 */
#include "zel/model/IInstance.h"

#include "zel/model/ObjectVisitor.h"

namespace Zel {

IInstance::~IInstance() = default;

IsValueSpecifiedEnum IInstance::InstanceChildConfigId(UTF8String&) const
{
    return kIsValueSpecified_No;
}

// A constant, independent of IsVisible: overriding one does not change the other.
bool IInstance::IsNetVisible() const
{
    return true;
}

IdSet IInstance::Styles() const
{
    return IdSet();
}

IdSet IInstance::NetStyles() const
{
    return IdSet();
}

IdSet IInstance::Materials() const
{
    return IdSet();
}

void IInstance::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

bool IInstance::IsVisible() const
{
    return true;
}

}  // namespace Zel
