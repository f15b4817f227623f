// The process-wide objects that the object model, the property tables, the
// address data and the translation settings share: empty values that default
// getters hand out by reference, and the two recursive locks those
// subsystems serialize on.
//
// Each object is made on first use (so a static initialiser of any file or
// module may use it) and lives until the library is unloaded; the objects are
// destroyed in the reverse order of their creation. Every caller, in every
// module, gets the same object:
//
//   const UTF16String& PropertyTable::LabelAt(uint32_t row) const {
//       if (row >= Rows()) return internal::EmptyPropertyLabel();
//       ...
//   }
//
// References must not be used after the library is unloaded. The empty values
// are const and stay empty; the properties id set is refilled by whoever
// holds ObjectPropertiesMutex().
#pragma once

#include <mutex>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel::internal {

// Serializes the refilling of ObjectPropertiesIdSet() by IObject::Properties.
ZEL_API std::recursive_mutex& ObjectPropertiesMutex();
// The id set that IObject::Properties refills and returns by reference; read
// and write it only under ObjectPropertiesMutex().
ZEL_API IdSet& ObjectPropertiesIdSet();

// What PropertyTable::LabelAt and TypeIdAt return when there is no such row.
ZEL_API const UTF16String& EmptyPropertyLabel();
ZEL_API const UTF8String& EmptyPropertyTypeId();

// What the indexed text accessors of the actor records (addresses, persons)
// return past the end.
ZEL_API const UTF16String& EmptyAddressText();

// Serializes the one-time creation of the default B-rep data-retrieval
// settings. Constant-initialised: it needs no work at load and may be locked
// from any static initialiser.
ZEL_API std::recursive_mutex& DefaultBRepSettingsMutex();

}  // namespace Zel::internal
