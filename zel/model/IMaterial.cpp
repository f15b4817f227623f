/*
 * Dispatches a material to its visitor and answers its optional queries as unspecified.
 */
#include "zel/model/IMaterial.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IMaterial::~IMaterial() = default;

void IMaterial::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IMaterial::Description(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterial::Category(UTF16String&) const
{
    return kIsValueSpecified_No;
}

// The pointer is not set to null here, so callers initialise it themselves.
IsValueSpecifiedEnum IMaterial::MaterialData(const IMaterialData*&) const
{
    return kIsValueSpecified_No;
}

// No status accompanies the set; a default-constructed one stands for no styles.
IdSet IMaterial::Styles() const
{
    return IdSet();
}

}  // namespace Zel
