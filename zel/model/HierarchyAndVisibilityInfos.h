// The hierarchy and visibility facts of a model that net visibility is
// computed from: which files hold which top-level children, which
// components are assemblies, what each instance places and whether it is
// visible, the visibility of geometric sets and of geometry objects, and the
// visibility overrides that assemblies define for occurrence paths.
//
// A host fills the store while it reads the model, then asks
// NetAttributeUtil::ComputeNetVisibility for each occurrence path:
//
//   HierarchyAndVisibilityInfos infos;
//   infos.SetInsIdToInsInfo("inst-1", InstanceInfo{false, "sub-assembly"});
//   infos.SetCompIdToCompIsAssembly("sub-assembly", true);
//   infos.SetPathToOverrideVisibility(pathInSubAssembly, true);
//
// Setters insert or replace; nothing is ever removed. The store has no lock:
// fill it on one thread, then any number of threads may read it at once.
#pragma once

#include <map>
#include <set>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

// What the store knows of one instance.
struct InstanceInfo {
    // The instance's own visibility.
    bool Visible = true;
    // The id of the component or file that the instance places.
    UTF8String ChildId;
};

class ZEL_API HierarchyAndVisibilityInfos {
public:
    HierarchyAndVisibilityInfos();
    HierarchyAndVisibilityInfos(const HierarchyAndVisibilityInfos&) = delete;
    HierarchyAndVisibilityInfos& operator=(const HierarchyAndVisibilityInfos&) = delete;
    ~HierarchyAndVisibilityInfos();

    // For each file id, the ids of the file's top-level children.
    const std::map<UTF8String, std::set<UTF8String>>& FileIdToChildrenMAP() const;
    // Whether a component is an assembly.
    const std::map<UTF8String, bool>& CompIdToCompIsAssemblyMAP() const;
    const std::map<UTF8String, InstanceInfo>& InsIdToInsInfoMAP() const;
    const std::map<UTF8String, bool>& GSIdToVisibilityMAP() const;
    // Geometry objects that are invisible in themselves.
    const std::set<UTF8String>& InvisibleGeometries() const;
    // Keyed by the path relative to the assembly that defines the override.
    const std::map<IdSet, bool>& PathToOverrideVisibilityMAP() const;

    // Replaces the file's whole child set.
    void SetFileIdToChildren(const UTF8String& fileId, const std::set<UTF8String>& children);
    void SetCompIdToCompIsAssembly(const UTF8String& componentId, bool isAssembly);
    void SetInsIdToInsInfo(const UTF8String& instanceId, const InstanceInfo& info);
    void SetGSIdToVisibility(const UTF8String& geometricSetId, bool visible);
    void SetInvisibleGeometry(const UTF8String& geometryId);
    void SetPathToOverrideVisibility(const IdSet& path, bool visible);

    struct Record;

private:
    friend class NetAttributeUtil;
    const Record& Facts() const;

    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
