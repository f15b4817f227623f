// The record behind the library's maps from text ids that remember the order
// in which the ids were first entered (the persistent ids of sub-objects, the
// styles of sub-entities): the ids in entry order, each once, and an ordered
// map from id to value. Every operation keeps the two in step. Internal to
// the library; not exported.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

#include "zel/core/internal/ListChecks.h"
#include "zel/core/UTFString.h"

namespace Zel::internal {

template <class Value>
struct EntryOrderedMap {
    std::vector<UTF8String> ids;  // entry order
    std::map<UTF8String, Value> values;

    // The id at index in entry order, or "invalid vector subscript".
    const UTF8String& IdAt(size_t index) const
    {
        CheckSubscript(index, ids.size());
        return ids[index];
    }

    // The value of id, or null when it is not in the map.
    const Value* Find(const UTF8String& id) const
    {
        const auto found = values.find(id);
        return found != values.end() ? &found->second : nullptr;
    }

    // Enters id at the end when it is new, and maps it to a copy of value,
    // replacing what it mapped to.
    void Set(const UTF8String& id, const Value& value)
    {
        const auto [entry, inserted] = values.try_emplace(id, value);
        if (!inserted) {
            entry->second = value;
            return;
        }
        try {
            ids.push_back(id);
        } catch (...) {
            values.erase(entry);  // keep each mapped id in the entry list
            throw;
        }
    }

    // Removes id from the entry list (later ids move up) and from the map.
    void Remove(const UTF8String& id)
    {
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end()) {
            return;
        }
        ids.erase(found);
        values.erase(id);
    }

    void Clear()
    {
        ids.clear();
        values.clear();
    }
};

}  // namespace Zel::internal
