// The change key of a set of properties: one canonical text for the
// properties that an object names by id, whatever the order of the ids.
//
//   UTF8String key;
//   PropertyChecksumUtil::PropertySetChecksum(key, object->PropertyIds(), version, universe->PropertyDB());
//   ChangeKeyUtil::ToSHA1(key);
//
// Each id is looked up in the database and its property written by kind
// through ChangeKeyUtil's text rules: the number of ids, then the texts of
// the properties sorted by bytes. Inside a property the texts of the ids of
// every value-id set are sorted too, so reordering ids changes the key at no
// level. Snapshot versions 0 to 6 write the short form; 7 and above (any
// other value) also write each property's label, type id and description
// where they are not empty.
//
// Nothing is reported: ids the database does not know, properties of other
// kinds and null values add nothing. A value id that refers back to a
// property whose text is being written (directly or through others) writes
// nothing for it, so cyclic references end. No state of its own: calls may
// run at once while the database and its properties stay unchanged.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class PropertyDatabase;

class ZEL_API PropertyChecksumUtil {
public:
    // Appends the text of the properties named by ids to key; nothing at all
    // for an empty set. A null database finds no property.
    static void PropertySetChecksum(UTF8String& key, const IdSet& ids, SnapshotVersionEnum version,
                                    const PropertyDatabase* database);
};

}  // namespace Zel
