#include "zel/core/DataIdToPersistentIdMap.h"

#include <algorithm>
#include <map>
#include <vector>

#include "zel/core/ListChecks.h"

namespace Zel {

struct DataIdToPersistentIdMap::Impl {
    std::vector<UTF8String> dataIds;  // entry order
    std::map<UTF8String, PersistentIdSetSet> ids;
};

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
    return _impl ? _impl->dataIds.size() : 0;
}

UTF8String DataIdToPersistentIdMap::DataId(size_t index) const
{
    internal::CheckSubscript(index, SubObjectCount());
    return _impl->dataIds[index];
}

PersistentIdSetSet DataIdToPersistentIdMap::PersistentID(const UTF8String& dataId) const
{
    if (!_impl) {
        return PersistentIdSetSet();
    }
    const auto found = _impl->ids.find(dataId);
    return found != _impl->ids.end() ? found->second : PersistentIdSetSet();
}

bool DataIdToPersistentIdMap::IsEmpty() const
{
    return !_impl || _impl->ids.empty();
}

EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap() = default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other) =
    default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(EditableDataIdToPersistentIdMap&& other) noexcept =
    default;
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
    Impl& record = Record();
    const auto [entry, inserted] = record.ids.try_emplace(dataId, ids);
    if (!inserted) {
        entry->second = ids;
        return;
    }
    try {
        record.dataIds.push_back(dataId);
    } catch (...) {
        record.ids.erase(entry);  // keep each mapped id in the entry list
        throw;
    }
}

void EditableDataIdToPersistentIdMap::AppendPersistentIDsMap(const EditableDataIdToPersistentIdMap& other)
{
    // Ask other again at every step: its virtual queries decide what it holds.
    for (size_t i = 0; i < other.SubObjectCount(); ++i) {
        const UTF8String dataId = other.DataId(i);
        EditableDataIdToPersistentIdMap::SetPersistentID(dataId, other.PersistentID(dataId));
    }
}

void EditableDataIdToPersistentIdMap::RemovePersistentID(const UTF8String& dataId)
{
    Impl& record = Record();
    const auto found = std::find(record.dataIds.begin(), record.dataIds.end(), dataId);
    if (found == record.dataIds.end()) {
        return;
    }
    record.dataIds.erase(found);
    record.ids.erase(dataId);
}

void EditableDataIdToPersistentIdMap::RemoveAllPersistentIDs()
{
    Impl& record = Record();
    record.dataIds.clear();
    record.ids.clear();
}

}  // namespace Zel
