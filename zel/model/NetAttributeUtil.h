// Net visibility and net styles of an object along its occurrence path.
//
// An object deep in an assembly tree is reached along a path of ids, from the
// top of the tree down to the object. Whether it is visible there, and which
// render styles apply to it there, depends on every element of the path: an
// instance may be hidden, a geometric set may hide what it holds, an assembly
// may override the visibility or the styles of one occurrence, and materials
// and styles may sit on instances, components or annotation callout
// elements. A host computes these while it walks the model:
//
//   IdSet path;                                   // kept by DynamicPath steps
//   bool visible = NetAttributeUtil::ComputeNetVisibility(path, infos, topIsAssembly);
//   NetStylesInfo styles = NetAttributeUtil::ComputeNetStyles(topComponent, path, overrides, objects);
//   if (NetAttributeUtil::NetStylesPriorityHigherThanBodyLevel(styles)) { ... }
//
// The operations keep no state between calls; any number of threads may call
// them at once over the same facts, as far as the objects' own queries allow.
// Ids that a container lacks count as absent: an id unknown to the
// HierarchyAndVisibilityInfos is visible, an id missing from the object
// dictionary contributes no styles. Material references are followed from
// material to material until one has styles; a material met again on the
// way (one whose data names itself, directly or through others) ends the
// chain without styles. Every walk is linear in the length of its path, so
// an instance that places one of its own ancestors cannot make it loop.
// Exceptions of the objects' queries pass through.
#pragma once

#include <cstdint>
#include <map>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

class HierarchyAndVisibilityInfos;
class IObject;

// Where net styles were found.
enum NetStylesLevelEnum : int32_t {
    // Nowhere (also the level of every empty early answer).
    kNetStylesLevel_None = 0,
    // The top instance of the path: its materials' styles and its own.
    kNetStylesLevel_Instance = 1,
    // An override entry for the path in the assembly that owns it.
    kNetStylesLevel_AssemblyOverride = 2,
    // The component that owns the path: its materials' styles and its own.
    kNetStylesLevel_Component = 3,
    // An annotation callout element on the path.
    kNetStylesLevel_AnnotationCalloutElement = 4,
};

struct NetStylesInfo {
    NetStylesLevelEnum Level = kNetStylesLevel_None;
    // Render-style ids.
    IdSet Styles;
};

class ZEL_API NetAttributeUtil {
public:
    NetAttributeUtil() = delete;

    // True when the object at the end of path is visible. assemblyContext
    // says whether the top of path lies in an assembly, so that its override
    // entries apply; the levels below are judged in the components that the
    // instances on the path place.
    static bool ComputeNetVisibility(const IdSet& path, const HierarchyAndVisibilityInfos& infos,
                                     bool assemblyContext);

    // The net styles of the object at the end of path, with the level at
    // which they were found. owner holds the first id of path; overrides are
    // keyed by the path relative to the assembly that defines them (only
    // their Styles are read); objects maps every id that can occur on a path,
    // and every material id, to its object.
    static NetStylesInfo ComputeNetStyles(IObject* owner, const IdSet& path,
                                          const std::map<IdSet, NetStylesInfo>& overrides,
                                          const std::map<UTF8String, IObject*>& objects);

    // True when info holds styles, its first style id is not empty and they
    // were found on an instance, an assembly override or a callout element:
    // then they beat the styles of the body itself.
    static bool NetStylesPriorityHigherThanBodyLevel(const NetStylesInfo& info);
};

}  // namespace Zel
