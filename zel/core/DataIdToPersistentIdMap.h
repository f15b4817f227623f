// Maps from the data id of a sub-object (a face, an edge, another piece of a
// body) to that sub-object's persistent ids, remembering the order in which
// the data ids were first entered.
//
// A plug-in fills an EditableDataIdToPersistentIdMap and hands it on as the
// read-only DataIdToPersistentIdMap:
//
//   EditableDataIdToPersistentIdMap map;
//   map.SetPersistentID("face-b", faceB);
//   map.SetPersistentID("face-a", faceA);
//   map.DataId(0);                  // "face-b": entry order
//   map.PersistentID("face-a");     // faceA
//   map.PersistentID("edge-9");     // empty: not in the map
//
// Each data id is in the entry list once. DataId past the end throws
// std::out_of_range("invalid vector subscript"). Copies are deep. A map that
// has been moved from may only be destroyed or assigned to (its queries then
// answer as an empty map).
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/PersistentIdSetSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API DataIdToPersistentIdMap {
public:
    DataIdToPersistentIdMap();
    DataIdToPersistentIdMap(const DataIdToPersistentIdMap& other);
    DataIdToPersistentIdMap(DataIdToPersistentIdMap&& other) noexcept;
    DataIdToPersistentIdMap& operator=(const DataIdToPersistentIdMap& other);
    DataIdToPersistentIdMap& operator=(DataIdToPersistentIdMap&& other) noexcept;

    virtual ~DataIdToPersistentIdMap();

    // The number of data ids, in entry order.
    virtual size_t SubObjectCount() const;
    virtual UTF8String DataId(size_t index) const;
    // A copy of the persistent ids of dataId; empty when it is not mapped.
    virtual PersistentIdSetSet PersistentID(const UTF8String& dataId) const;
    virtual bool IsEmpty() const;

    struct Impl;

protected:
    Impl& Record();

private:
    internal::ImplPtr<Impl> _impl;
};

// The map that plug-ins build.
class ZEL_API EditableDataIdToPersistentIdMap : public DataIdToPersistentIdMap {
public:
    EditableDataIdToPersistentIdMap();
    EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other);
    EditableDataIdToPersistentIdMap(EditableDataIdToPersistentIdMap&& other) noexcept;
    // A deep copy of a read-only map.
    EditableDataIdToPersistentIdMap(const DataIdToPersistentIdMap& other);
    EditableDataIdToPersistentIdMap& operator=(const EditableDataIdToPersistentIdMap& other);
    EditableDataIdToPersistentIdMap& operator=(EditableDataIdToPersistentIdMap&& other) noexcept;
    ~EditableDataIdToPersistentIdMap() override;

    // Enters dataId at the end of the entry list when it is new, and maps it
    // to a copy of ids (replacing what it mapped to).
    virtual void SetPersistentID(const UTF8String& dataId, const PersistentIdSetSet& ids);
    // Merges other in through its virtual queries: its new ids are entered
    // in its order, and for ids in both maps the value of other wins.
    virtual void AppendPersistentIDsMap(const EditableDataIdToPersistentIdMap& other);
    // Removes dataId from the entry list (later ids move up) and the map.
    virtual void RemovePersistentID(const UTF8String& dataId);
    virtual void RemoveAllPersistentIDs();
};

}  // namespace Zel
