// A mix-in that a consumer may add to take file references to parts as well.
//
// The host finds it on a consumer by dynamic_cast and hands it a part; the
// default answers 1 for any part, null included. The enumeration is the
// plug-ins' own: the library names no value; 1 is the default answer.
//
// A consumer that derives from both IConsumer and this mix-in inherits two
// Consume(IPart*) with different results; no single function overrides both,
// so it overrides this one in a class of its own:
//
//   class PartReferences : public IMixinFileReferenceConsumer {
//   public:
//       MixinConsumptionReturnTypeEnum Consume(IPart* part) override;
//   };
//   class Writer : public IConsumer, public PartReferences { ... };
#pragma once

#include <cstdint>

#include "zel/core/Export.h"

namespace Zel {

class IPart;

class ZEL_API IMixinFileReferenceConsumer {
public:
    enum MixinConsumptionReturnTypeEnum : int32_t {};

    IMixinFileReferenceConsumer() = default;
    IMixinFileReferenceConsumer(const IMixinFileReferenceConsumer&) = default;
    IMixinFileReferenceConsumer& operator=(const IMixinFileReferenceConsumer&) = default;

    virtual ~IMixinFileReferenceConsumer();

    virtual MixinConsumptionReturnTypeEnum Consume(IPart* part);
};

}  // namespace Zel
