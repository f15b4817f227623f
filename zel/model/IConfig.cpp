/*
 * Dispatches configurations to a visitor and supplies empty sets and unspecified values for what a
 * producer leaves out.
 */
#include "zel/model/IConfig.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IConfig::~IConfig() = default;

void IConfig::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        // Here this is an IConfig*, so part and assembly configurations reach the same Visit
        // overload.
        visitor->Visit(this);
    }
}

IdSet IConfig::Styles() const
{
    return IdSet();
}

IdSet IConfig::Materials() const
{
    return IdSet();
}

IsValueSpecifiedEnum IConfig::PartNumber(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IConfig::Usage(UsageTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IPartConfig::~IPartConfig() = default;

IAssemblyConfig::~IAssemblyConfig() = default;

}  // namespace Zel
