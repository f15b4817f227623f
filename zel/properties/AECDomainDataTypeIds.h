// The type identifiers of AEC domain data: the texts that
// IAECDomainData::TypeId reports, one exported constant each.
//
//   if (data->TypeId() == AECDomainDataTypeIds::kWall) { ... }   // "zel.domain.aec:wall"
//
// The constants are built when the library is loaded and never change;
// any number of threads may read them. kProtectionDeviceTrippingUnit and
// kProtectionDeviceTrippingUnitType are older spellings that hold the texts
// of kProtectiveDeviceTrippingUnit and kProtectiveDeviceTrippingUnitType.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel::AECDomainDataTypeIds {

#define ZEL_AEC_TYPE_ID(name, word) ZEL_API extern const UTF8String k##name;
#include "zel/properties/AECDomainDataTypeIds.def"
#undef ZEL_AEC_TYPE_ID

}  // namespace Zel::AECDomainDataTypeIds
