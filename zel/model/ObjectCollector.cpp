#include "zel/model/ObjectCollector.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "zel/events/GeneralException.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/model/IAnimation.h"
#include "zel/model/IAnnotationCallout.h"
#include "zel/model/IAnnotationCalloutElement.h"
#include "zel/model/IAssembly.h"
#include "zel/model/IAssemblyFeatureOverride.h"
#include "zel/model/IBrep.h"
#include "zel/model/ICamera.h"
#include "zel/model/IConfig.h"
#include "zel/model/ICoordSys.h"
#include "zel/model/ICurve.h"
#include "zel/model/IExtensionGeometry.h"
#include "zel/model/IFile.h"
#include "zel/model/IGenericObject.h"
#include "zel/model/IGeometricSet.h"
#include "zel/model/IGroup.h"
#include "zel/model/IInstance.h"
#include "zel/model/ILayer.h"
#include "zel/model/ILight.h"
#include "zel/model/ILod.h"
#include "zel/model/IMaterial.h"
#include "zel/model/IMaterialTexture.h"
#include "zel/model/IPart.h"
#include "zel/model/IPoint.h"
#include "zel/model/IPointCloud.h"
#include "zel/model/IRenderStyle.h"
#include "zel/model/ISketch.h"
#include "zel/model/IView.h"
#include "zel/model/IWorkAxis.h"
#include "zel/model/IWorkPlane.h"
#include "zel/model/IWorkPoint.h"

namespace Zel {

namespace {

// Ids are held as std::string, whose short texts sit inside the entry, and
// looked up by the caller's UTF8String without a copy.
std::string_view View(const UTF8String& id)
{
    return id.IsEmpty() ? std::string_view() : std::string_view(id.Value(), id.Length());
}

struct IdHash {
    using is_transparent = void;
    size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    size_t operator()(const std::string& id) const { return (*this)(std::string_view(id)); }
};

using Registry = std::unordered_map<std::string, IObject*, IdHash, std::equal_to<>>;

}  // namespace

// The registry is hashed: lookups by id are the hot path. The two walks that
// depend on id order (Destroy and DisposeObjectByPointer) put the ids in byte
// order themselves.
struct ObjectCollector::Record {
    Registry registry;
    // Objects added under an id that a different object holds.
    std::unordered_set<IObject*> aside;

    // The Dispose in progress, if any. The entry found by Dispose is reused
    // unless the registry changed meanwhile; the id is the caller's, alive
    // for the whole Dispose call.
    struct Pending {
        bool active = false;
        std::string_view id;
        Registry::iterator entry;
        uint64_t generation = 0;
    } pending;
    // Counts changes of the registry, so a kept iterator is known to be valid.
    uint64_t generation = 0;

    void Erase(Registry::iterator entry)
    {
        registry.erase(entry);
        ++generation;
    }

    // Ends the pending disposal and removes its entry.
    void ErasePending()
    {
        pending.active = false;
        if (pending.generation == generation) {
            Erase(pending.entry);
            return;
        }
        const auto entry = registry.find(pending.id);
        if (entry != registry.end()) {
            Erase(entry);
        }
    }
};

ObjectCollector::ObjectCollector() = default;

ObjectCollector::~ObjectCollector()
{
    Destroy();
}

void ObjectCollector::DisposeObject(IObject* object)
{
    // The entry goes before the object: an object's destructor that asks the
    // collector finds no entry pointing at it.
    if (m_d->pending.active) {
        m_d->ErasePending();
    }
    delete object;
}

void ObjectCollector::Visit(ILight* object) { DisposeObject(object); }
void ObjectCollector::Visit(IMaterial* object) { DisposeObject(object); }
void ObjectCollector::Visit(IGenericObject* object) { DisposeObject(object); }
void ObjectCollector::Visit(IConfig* object) { DisposeObject(object); }
void ObjectCollector::Visit(IView* object) { DisposeObject(object); }
void ObjectCollector::Visit(ICamera* object) { DisposeObject(object); }
void ObjectCollector::Visit(IAnimation* object) { DisposeObject(object); }
void ObjectCollector::Visit(IAssemblyFeatureOverride* object) { DisposeObject(object); }
void ObjectCollector::Visit(IAnnotationCalloutElement* object) { DisposeObject(object); }
void ObjectCollector::Visit(IAnnotationCallout* object) { DisposeObject(object); }
void ObjectCollector::Visit(IMaterialTexture* object) { DisposeObject(object); }
void ObjectCollector::Visit(IExtensionGeometry* object) { DisposeObject(object); }
void ObjectCollector::Visit(IPointCloud* object) { DisposeObject(object); }
void ObjectCollector::Visit(ILod* object) { DisposeObject(object); }
void ObjectCollector::Visit(IPolygonMesh* object) { DisposeObject(object); }
void ObjectCollector::Visit(ICoordSys* object) { DisposeObject(object); }
void ObjectCollector::Visit(IWorkPlane* object) { DisposeObject(object); }
void ObjectCollector::Visit(IWorkAxis* object) { DisposeObject(object); }
void ObjectCollector::Visit(IWorkPoint* object) { DisposeObject(object); }
void ObjectCollector::Visit(ISketch* object) { DisposeObject(object); }
void ObjectCollector::Visit(ICurve* object) { DisposeObject(object); }
void ObjectCollector::Visit(IPoint* object) { DisposeObject(object); }
void ObjectCollector::Visit(IRenderStyle* object) { DisposeObject(object); }
void ObjectCollector::Visit(IGroup* object) { DisposeObject(object); }
void ObjectCollector::Visit(IInstance* object) { DisposeObject(object); }
void ObjectCollector::Visit(IAssembly* object) { DisposeObject(object); }
void ObjectCollector::Visit(IFile* object) { DisposeObject(object); }
void ObjectCollector::Visit(IPart* object) { DisposeObject(object); }
void ObjectCollector::Visit(IGeometricSet* object) { DisposeObject(object); }
void ObjectCollector::Visit(ILayer* object) { DisposeObject(object); }
void ObjectCollector::Visit(IBrep* object) { DisposeObject(object); }

bool ObjectCollector::Dispose(const UTF8String& id)
{
    Record& d = *m_d;
    const auto entry = d.registry.find(View(id));
    if (entry == d.registry.end()) {
        return false;
    }
    d.pending = Record::Pending{true, View(id), entry, d.generation};
    // An AcceptVisitor that never visits, or throws, must not leave a
    // disposal pending for a later, direct Visit.
    struct EndPending {
        Record& d;
        ~EndPending() { d.pending.active = false; }
    } end{d};
    entry->second->AcceptVisitor(this);
    return true;
}

void ObjectCollector::AddObject(IObject* object)
{
    if (object == nullptr) {
        return;
    }
    Record& d = *m_d;
    const auto [entry, inserted] = d.registry.try_emplace(std::string(View(object->Id())), object);
    if (inserted) {
        ++d.generation;
        // An object kept aside while its id was taken is now registered.
        if (!d.aside.empty()) {
            d.aside.erase(object);
        }
        return;
    }
    if (entry->second != object) {
        d.aside.insert(object);
    }
}

IObject* ObjectCollector::QueryObject(const UTF8String& id)
{
    const auto entry = m_d->registry.find(View(id));
    return entry == m_d->registry.end() ? nullptr : entry->second;
}

bool ObjectCollector::HasObject(const UTF8String& id) const
{
    return m_d->registry.find(View(id)) != m_d->registry.end();
}

void ObjectCollector::Destroy()
{
    Record& d = *m_d;
    // Take the objects out first, so that a destructor that reaches the
    // collector finds it consistent.
    Registry registry;
    registry.swap(d.registry);
    std::unordered_set<IObject*> aside;
    aside.swap(d.aside);
    ++d.generation;

    std::vector<std::pair<const std::string*, IObject*>> ordered;
    ordered.reserve(registry.size());
    for (const auto& [id, object] : registry) {
        ordered.emplace_back(&id, object);
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    for (const auto& entry : ordered) {
        delete entry.second;
    }
    for (IObject* object : aside) {
        delete object;
    }
}

void ObjectCollector::DisposeObjectById(const UTF8String& id)
{
    Record& d = *m_d;
    const auto entry = d.registry.find(View(id));
    if (entry == d.registry.end()) {
        return;
    }
    IObject* object = entry->second;
    d.Erase(entry);
    delete object;
}

void ObjectCollector::DisposeObjectByPointer(IObject* object)
{
    Record& d = *m_d;
    // The lowest id that holds the object, as an ordered walk would find it.
    auto found = d.registry.end();
    for (auto entry = d.registry.begin(); entry != d.registry.end(); ++entry) {
        if (entry->second == object && (found == d.registry.end() || entry->first < found->first)) {
            found = entry;
        }
    }
    if (found == d.registry.end()) {
        return;
    }
    d.Erase(found);
    d.pending.active = false;
    delete object;
}

IObject* ObjectCollector::FindOrThrow(const UTF8String& id)
{
    IObject* object = QueryObject(id);
    if (object == nullptr) {
        throw GeneralException("Invalid object id or Object not found.");
    }
    return object;
}

AnnotationCalloutChildId ObjectCollector::GetAnnotationCalloutChildId(const UTF8String& id)
{
    return AnnotationCalloutChildId::Create(FindOrThrow(id));
}

AnnotationCalloutElementChildId ObjectCollector::GetAnnotationCalloutElementChildId(const UTF8String& id)
{
    return AnnotationCalloutElementChildId::Create(FindOrThrow(id));
}

AssemblyChildId ObjectCollector::GetAssemblyChildId(const UTF8String& id)
{
    return AssemblyChildId::Create(FindOrThrow(id));
}

AssemblyFeatureOverrideChildId ObjectCollector::GetAssemblyFeatureOverrideChildId(const UTF8String& id)
{
    return AssemblyFeatureOverrideChildId::Create(FindOrThrow(id));
}

ExtensionGeometryChildId ObjectCollector::GetExtensionGeometryChildId(const UTF8String& id)
{
    return ExtensionGeometryChildId::Create(FindOrThrow(id));
}

FileChildId ObjectCollector::GetFileChildId(const UTF8String& id)
{
    return FileChildId::Create(FindOrThrow(id));
}

GeometricSetChildId ObjectCollector::GetGeometricSetChildId(const UTF8String& id)
{
    return GeometricSetChildId::Create(FindOrThrow(id));
}

InstanceChildId ObjectCollector::GetInstanceChildId(const UTF8String& id)
{
    return InstanceChildId::Create(FindOrThrow(id));
}

PartChildId ObjectCollector::GetPartChildId(const UTF8String& id)
{
    return PartChildId::Create(FindOrThrow(id));
}

}  // namespace Zel
