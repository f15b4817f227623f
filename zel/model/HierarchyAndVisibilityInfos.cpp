#include "zel/model/HierarchyAndVisibilityInfos.h"

namespace Zel {

struct HierarchyAndVisibilityInfos::Record {
    std::map<UTF8String, std::set<UTF8String>> fileChildren;
    std::map<UTF8String, bool> componentIsAssembly;
    std::map<UTF8String, InstanceInfo> instances;
    std::map<UTF8String, bool> geometricSetVisibility;
    std::set<UTF8String> invisibleGeometries;
    std::map<IdSet, bool> overrideVisibility;
};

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
    std::set<UTF8String>& stored = m_d->fileChildren[fileId];
    // The given set may be the stored one (through FileIdToChildrenMAP).
    if (&stored != &children) {
        stored = children;
    }
}

void HierarchyAndVisibilityInfos::SetCompIdToCompIsAssembly(const UTF8String& componentId, bool isAssembly)
{
    m_d->componentIsAssembly.insert_or_assign(componentId, isAssembly);
}

void HierarchyAndVisibilityInfos::SetInsIdToInsInfo(const UTF8String& instanceId, const InstanceInfo& info)
{
    m_d->instances.insert_or_assign(instanceId, info);
}

void HierarchyAndVisibilityInfos::SetGSIdToVisibility(const UTF8String& geometricSetId, bool visible)
{
    m_d->geometricSetVisibility.insert_or_assign(geometricSetId, visible);
}

void HierarchyAndVisibilityInfos::SetInvisibleGeometry(const UTF8String& geometryId)
{
    m_d->invisibleGeometries.insert(geometryId);
}

void HierarchyAndVisibilityInfos::SetPathToOverrideVisibility(const IdSet& path, bool visible)
{
    m_d->overrideVisibility.insert_or_assign(path, visible);
}

}  // namespace Zel
