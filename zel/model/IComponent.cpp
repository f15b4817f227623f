/*
 * Answers for a component that states no styles, materials or configurations; its sets are empty.
 */
#include "zel/model/IComponent.h"

namespace Zel {

IComponent::~IComponent() = default;

IdSet IComponent::Styles() const
{
    return IdSet();
}

bool IComponent::IsSingleUnderRoot_ex() const
{
    return false;
}

IdSet IComponent::ConfigSet() const
{
    return IdSet();
}

// Agrees with the empty ConfigSet: a class that lists configurations can override both.
IsValueSpecifiedEnum IComponent::DefaultConfigId(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IdSet IComponent::Materials() const
{
    return IdSet();
}

}  // namespace Zel
