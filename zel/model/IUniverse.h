// The universe: what belongs to a whole translated scene rather than to one
// object.
//
// A producer hands it out through IProducer::LoadUniverse: default colours,
// viewing data, custom data, the property database that holds the properties
// named by every object's PropertyIds, and the AEC project context. The
// database and the context stay owned by the universe; null means none.
// Every query answers 0 (not specified) by default and leaves its
// out-parameters as they were.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class Color;
class IDomainProjectContext;
class PropertyDatabase;
class Variant;
class ViewingData;

class ZEL_API IUniverse {
public:
    // Where texture coordinates have their origin. The library names no
    // value and passes them between plug-in and host unchanged.
    enum TextureUVOriginTypeEnum : int32_t {};

    IUniverse() = default;
    IUniverse(const IUniverse&) = default;
    IUniverse& operator=(const IUniverse&) = default;

    virtual ~IUniverse();

    virtual IsValueSpecifiedEnum DefaultCurveColor(Color& color) const;
    virtual IsValueSpecifiedEnum DefaultSurfaceColor(Color& color) const;
    // The scene's viewing directions.
    virtual IsValueSpecifiedEnum ViewData(ViewingData& data) const;
    virtual uint64_t CustomDataCount() const;
    virtual IsValueSpecifiedEnum CustomDataAt(uint64_t index, UTF8String& key, Variant& value) const;
    virtual PropertyDatabase* PropertyDB() const;
    virtual IsValueSpecifiedEnum TextureUVOriginType(TextureUVOriginTypeEnum& type) const;
    virtual const IDomainProjectContext* DomainProjectContext() const;
};

}  // namespace Zel
