#include "zel/properties/AECDomainDataSubTypeIds.h"
#include "zel/properties/AECDomainDataTypeIds.h"

// Both lists live in this one file so that their order of construction is
// the order of the lists (and destruction the reverse), types first.

namespace Zel::AECDomainDataTypeIds {

#define ZEL_AEC_TYPE_ID(name, word) const UTF8String k##name("zel.domain.aec:" word);
#include "zel/properties/AECDomainDataTypeIds.def"
#undef ZEL_AEC_TYPE_ID

}  // namespace Zel::AECDomainDataTypeIds

namespace Zel::AECDomainDataSubTypeIds {

#define ZEL_AEC_SUBTYPE_ID(type, sub, words) const UTF8String kSubtype##type##sub("zel.domain.aec.subtype." words);
#include "zel/properties/AECDomainDataSubTypeIds.def"
#undef ZEL_AEC_SUBTYPE_ID

}  // namespace Zel::AECDomainDataSubTypeIds
