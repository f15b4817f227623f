// The record behind HierarchyAndVisibilityInfos, shared by the store and the
// net visibility that reads it. Internal to the library.
//
// Beside the ordered containers that the store's accessors hand out, the
// record keeps hash indexes over them, so that net visibility, which asks
// several facts for every level of every path, pays a hash lookup instead of
// a walk down a tree of texts. The indexes hold views of the ordered
// containers' keys and pointers to their values, which std::map and std::set
// keep in place for their whole life; nothing is ever removed.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"
#include "zel/model/HierarchyAndVisibilityInfos.h"

namespace Zel {

struct HierarchyAndVisibilityInfos::Record {
    std::map<UTF8String, std::set<UTF8String>> fileChildren;
    std::map<UTF8String, bool> componentIsAssembly;
    std::map<UTF8String, InstanceInfo> instances;
    std::map<UTF8String, bool> geometricSetVisibility;
    std::set<UTF8String> invisibleGeometries;
    std::map<IdSet, bool> overrideVisibility;

    using OverrideEntry = std::map<IdSet, bool>::const_iterator;

    std::unordered_map<std::string_view, const std::set<UTF8String>*> fileChildrenIndex;
    std::unordered_map<std::string_view, const bool*> componentIsAssemblyIndex;
    std::unordered_map<std::string_view, const InstanceInfo*> instanceIndex;
    std::unordered_map<std::string_view, const bool*> geometricSetIndex;
    std::unordered_set<std::string_view> invisibleGeometryIndex;
    // The path hash (PathHash) of every prefix of every override path, and
    // the override entries by the hash of their whole path.
    std::unordered_set<uint64_t> overridePrefixHashes;
    std::unordered_multimap<uint64_t, OverrideEntry> overridesByHash;

    static std::string_view View(const UTF8String& text) { return std::string_view(text.Value(), text.Length()); }

    // The hash of a path one id longer than the path of hash `path`, from
    // the id's own hash.
    static uint64_t PathHash(uint64_t path, uint64_t id)
    {
        return (path ^ id) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
    }
    static constexpr uint64_t kEmptyPathHash = 0xCBF29CE484222325ull;
    static uint64_t IdHash(const UTF8String& id);

    template <class Index>
    static auto Find(const Index& index, const UTF8String& id) -> decltype(index.begin()->second)
    {
        const auto found = index.find(View(id));
        return found == index.end() ? nullptr : found->second;
    }

    const InstanceInfo* Instance(const UTF8String& id) const { return Find(instanceIndex, id); }
    const bool* GeometricSetVisibility(const UTF8String& id) const { return Find(geometricSetIndex, id); }
    bool IsInvisibleGeometry(const UTF8String& id) const { return invisibleGeometryIndex.count(View(id)) != 0; }
    // Whether the component or file with this id is an assembly: a file
    // counts as what its smallest top-level child is.
    bool IsAssembly(const UTF8String& id) const;
    bool HasOverrides() const { return !overrideVisibility.empty(); }
    // Whether some override path begins with the prefix of hash `prefix`;
    // false is certain, true may be a collision.
    bool MayBeOverridePrefix(uint64_t prefix) const { return overridePrefixHashes.count(prefix) != 0; }
};

}  // namespace Zel
