/*
 * Stores the hierarchy and visibility facts of a model and keeps lookup indexes in step with them.
 * Each setter writes an ordered container in Record first and then, only for a new key, adds an
 * index entry that refers to the stored key or value. This relies on std::map and std::set nodes
 * staying at their address while other entries are added, and on nothing being erased. Override
 * paths are indexed by chained hashes instead of views. Code that erased or moved an entry would
 * have to update its index too.
 */
#include "zel/model/HierarchyAndVisibilityInfos.h"

#include "zel/core/HashUtil.h"
#include "zel/model/internal/HierarchyAndVisibilityRecord.h"

namespace Zel {

uint64_t HierarchyAndVisibilityInfos::Record::IdHash(const UTF8String& id)
{
    return HashUtil::AStringHash()(id);
}

// An id's own flag wins, even when it is false. Otherwise the id is tried as a file, and its first
// child in set order decides: with children {"a", "b"} only "a" is looked up. A file without
// children, or a first child without a flag, gives false.
bool HierarchyAndVisibilityInfos::Record::IsAssembly(const UTF8String& id) const
{
    if (const bool* own = Find(componentIsAssemblyIndex, id)) {
        return *own;
    }
    const std::set<UTF8String>* children = Find(fileChildrenIndex, id);
    if (children == nullptr || children->empty()) {
        return false;
    }
    const bool* child = Find(componentIsAssemblyIndex, *children->begin());
    return child != nullptr && *child;
}

namespace {

// Stores value under key, replacing a value stored before, and indexes a new
// key by a view of the stored one.
template <class Map, class Value, class Index>
void Store(Map& map, Index& index, const UTF8String& key, const Value& value)
{
    // Replacing assigns into the existing node, so the pointer already held by the index sees the
    // new value.
    const auto [entry, inserted] = map.insert_or_assign(key, value);
    if (inserted) {
        index.emplace(HierarchyAndVisibilityInfos::Record::View(entry->first), &entry->second);
    }
}

}  // namespace

HierarchyAndVisibilityInfos::HierarchyAndVisibilityInfos() = default;

HierarchyAndVisibilityInfos::~HierarchyAndVisibilityInfos() = default;

const std::map<UTF8String, std::set<UTF8String>>& HierarchyAndVisibilityInfos::FileIdToChildrenMAP() const
{
    return m_d->fileChildren;
}

const std::map<UTF8String, bool>& HierarchyAndVisibilityInfos::CompIdToCompIsAssemblyMAP() const
{
    return m_d->componentIsAssembly;
}

const std::map<UTF8String, InstanceInfo>& HierarchyAndVisibilityInfos::InsIdToInsInfoMAP() const
{
    return m_d->instances;
}

const std::map<UTF8String, bool>& HierarchyAndVisibilityInfos::GSIdToVisibilityMAP() const
{
    return m_d->geometricSetVisibility;
}

const std::set<UTF8String>& HierarchyAndVisibilityInfos::InvisibleGeometries() const
{
    return m_d->invisibleGeometries;
}

const std::map<IdSet, bool>& HierarchyAndVisibilityInfos::PathToOverrideVisibilityMAP() const
{
    return m_d->overrideVisibility;
}

void HierarchyAndVisibilityInfos::SetFileIdToChildren(const UTF8String& fileId, const std::set<UTF8String>& children)
{
    // An id seen for the first time gets an empty set here, so a file given no children still has
    // an entry.
    const auto [entry, inserted] = m_d->fileChildren.try_emplace(fileId);
    // The given set may be the stored one (through FileIdToChildrenMAP).
    if (&entry->second != &children) {
        entry->second = children;
    }
    if (inserted) {
        m_d->fileChildrenIndex.emplace(Record::View(entry->first), &entry->second);
    }
}

void HierarchyAndVisibilityInfos::SetCompIdToCompIsAssembly(const UTF8String& componentId, bool isAssembly)
{
    Store(m_d->componentIsAssembly, m_d->componentIsAssemblyIndex, componentId, isAssembly);
}

void HierarchyAndVisibilityInfos::SetInsIdToInsInfo(const UTF8String& instanceId, const InstanceInfo& info)
{
    Store(m_d->instances, m_d->instanceIndex, instanceId, info);
}

void HierarchyAndVisibilityInfos::SetGSIdToVisibility(const UTF8String& geometricSetId, bool visible)
{
    Store(m_d->geometricSetVisibility, m_d->geometricSetIndex, geometricSetId, visible);
}

void HierarchyAndVisibilityInfos::SetInvisibleGeometry(const UTF8String& geometryId)
{
    const auto [entry, inserted] = m_d->invisibleGeometries.insert(geometryId);
    if (inserted) {
        // The view is taken from the stored element, not from geometryId, which may not outlive
        // the call.
        m_d->invisibleGeometryIndex.insert(Record::View(*entry));
    }
}

void HierarchyAndVisibilityInfos::SetPathToOverrideVisibility(const IdSet& path, bool visible)
{
    Record& d = *m_d;
    const auto [entry, inserted] = d.overrideVisibility.insert_or_assign(path, visible);
    // The hashes depend on the path alone, so a changed visibility leaves them valid.
    if (!inserted) {
        return;
    }
    // Records the hash of each leading part of the path: {a, b, c} adds those of {a}, {a, b} and
    // {a, b, c}, and the last one also keys the override. An empty path adds no prefix and is
    // keyed by kEmptyPathHash.
    uint64_t hash = Record::kEmptyPathHash;
    for (size_t i = 0; i < path.Size(); ++i) {
        hash = Record::PathHash(hash, Record::IdHash(path[i]));
        d.overridePrefixHashes.insert(hash);
    }
    d.overridesByHash.emplace(hash, Record::OverrideEntry(entry));
}

const HierarchyAndVisibilityInfos::Record& HierarchyAndVisibilityInfos::Facts() const
{
    return *m_d;
}

}  // namespace Zel
