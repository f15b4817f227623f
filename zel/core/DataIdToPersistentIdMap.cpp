/*
 * Keeps data ids in entry order together with the persistent ids they map to, all in one record.
 * The queries read that record and treat a missing one as an empty map, while the edits reach it
 * through Record(), which makes a new one when a move has taken the old.
 */
#include "zel/core/DataIdToPersistentIdMap.h"

#include "zel/core/internal/EntryOrderedMap.h"

namespace Zel {

struct DataIdToPersistentIdMap::Impl : internal::EntryOrderedMap<PersistentIdSetSet> {};

DataIdToPersistentIdMap::DataIdToPersistentIdMap() = default;
DataIdToPersistentIdMap::DataIdToPersistentIdMap(const DataIdToPersistentIdMap& other) = default;
DataIdToPersistentIdMap::DataIdToPersistentIdMap(DataIdToPersistentIdMap&& other) noexcept = default;
DataIdToPersistentIdMap& DataIdToPersistentIdMap::operator=(const DataIdToPersistentIdMap& other) = default;
DataIdToPersistentIdMap& DataIdToPersistentIdMap::operator=(DataIdToPersistentIdMap&& other) noexcept = default;
DataIdToPersistentIdMap::~DataIdToPersistentIdMap() = default;

DataIdToPersistentIdMap::Impl& DataIdToPersistentIdMap::Record()
{
    if (!_impl) {
        _impl = internal::ImplPtr<Impl>();
    }
    return *_impl;
}

size_t DataIdToPersistentIdMap::SubObjectCount() const
{
    return _impl ? _impl->ids.size() : 0;
}

UTF8String DataIdToPersistentIdMap::DataId(size_t index) const
{
    // This check also guards the dereference below: without a record the count is 0, so every
    // index throws before _impl is used.
    internal::CheckSubscript(index, SubObjectCount());
    return _impl->ids[index];
}

PersistentIdSetSet DataIdToPersistentIdMap::PersistentID(const UTF8String& dataId) const
{
    if (!_impl) {
        return PersistentIdSetSet();
    }
    // Find answers null for an unmapped id. The result is returned by value, so later edits of the
    // map don't reach the caller's set.
    const PersistentIdSetSet* ids = _impl->Find(dataId);
    return ids != nullptr ? *ids : PersistentIdSetSet();
}

bool DataIdToPersistentIdMap::IsEmpty() const
{
    // Emptiness is read from the values but the count from the ids, so an edit has to change both
    // for the two answers to agree.
    return !_impl || _impl->values.empty();
}

EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap() = default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other) =
    default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(EditableDataIdToPersistentIdMap&& other) noexcept =
    default;
// Copies the stored record of the base part directly; unlike AppendPersistentIDsMap, it does not
// ask other's virtual queries.
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(const DataIdToPersistentIdMap& other)
    : DataIdToPersistentIdMap(other)
{
}
EditableDataIdToPersistentIdMap& EditableDataIdToPersistentIdMap::operator=(
    const EditableDataIdToPersistentIdMap& other) = default;
EditableDataIdToPersistentIdMap& EditableDataIdToPersistentIdMap::operator=(
    EditableDataIdToPersistentIdMap&& other) noexcept = default;
EditableDataIdToPersistentIdMap::~EditableDataIdToPersistentIdMap() = default;

void EditableDataIdToPersistentIdMap::SetPersistentID(const UTF8String& dataId, const PersistentIdSetSet& ids)
{
    Record().Set(dataId, ids);
}

// Appending b, c to a map of a, b gives a, b, c, with b now holding other's value. Appending a map
// to itself ends, since its ids are already entered and the count doesn't grow.
void EditableDataIdToPersistentIdMap::AppendPersistentIDsMap(const EditableDataIdToPersistentIdMap& other)
{
    // Ask other again at every step: its virtual queries decide what it holds.
    for (size_t i = 0; i < other.SubObjectCount(); ++i) {
        const UTF8String dataId = other.DataId(i);
        // The qualified name bypasses any override of SetPersistentID in a derived class.
        EditableDataIdToPersistentIdMap::SetPersistentID(dataId, other.PersistentID(dataId));
    }
}

void EditableDataIdToPersistentIdMap::RemovePersistentID(const UTF8String& dataId)
{
    Record().Remove(dataId);
}

void EditableDataIdToPersistentIdMap::RemoveAllPersistentIDs()
{
    Record().Clear();
}

}  // namespace Zel
