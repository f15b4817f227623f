// The subtype identifiers of AEC domain data: the texts that
// IAECDomainData::SubTypeId reports, one exported constant each.
//
//   AECDomainDataSubTypeIds::kSubtypeWallShear      // "zel.domain.aec.subtype.wall:shear"
//   AECDomainDataSubTypeIds::kSubtypeUserDefined    // "zel.domain.aec.subtype.generic:userdefined"
//
// Where an IFC predefined type is written with underscores, two constants
// carry its text: kSubtypePlateBasePlate and kSubtypePlateBase_Plate both
// hold "zel.domain.aec.subtype.plate:base_plate". The constants are built
// when the library is loaded and never change; any number of threads may
// read them.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel::AECDomainDataSubTypeIds {

#define ZEL_AEC_SUBTYPE_ID(type, sub, words) ZEL_API extern const UTF8String kSubtype##type##sub;
#include "zel/properties/AECDomainDataSubTypeIds.def"
#undef ZEL_AEC_SUBTYPE_ID

}  // namespace Zel::AECDomainDataSubTypeIds
