/*
 * Lets a universe override only what its scene has: colours, viewing data and texture origin
 * default to not specified, the property database and project context to null.
 */
#include "zel/model/IUniverse.h"

namespace Zel {

IUniverse::~IUniverse() = default;

IsValueSpecifiedEnum IUniverse::DefaultCurveColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IUniverse::DefaultSurfaceColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IUniverse::ViewData(ViewingData&) const
{
    return kIsValueSpecified_No;
}

// Override this together with CustomDataAt: while it answers 0, a loop over the indexes asks for
// no entry.
uint64_t IUniverse::CustomDataCount() const
{
    return 0;
}

IsValueSpecifiedEnum IUniverse::CustomDataAt(uint64_t, UTF8String&, Variant&) const
{
    return kIsValueSpecified_No;
}

PropertyDatabase* IUniverse::PropertyDB() const
{
    return nullptr;
}

IsValueSpecifiedEnum IUniverse::TextureUVOriginType(TextureUVOriginTypeEnum&) const
{
    return kIsValueSpecified_No;
}

const IDomainProjectContext* IUniverse::DomainProjectContext() const
{
    return nullptr;
}

}  // namespace Zel
