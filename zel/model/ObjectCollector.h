// The registry in which a plug-in owns the objects it has created, by id,
// and through which it frees each of them exactly once.
//
//   ObjectCollector objects;
//   objects.AddObject(new MyBody("body-1"));
//   IObject* body = objects.QueryObject("body-1");
//   PartChildId child = objects.GetPartChildId("body-1");
//   objects.Dispose("body-1");                 // deletes it: true
//   objects.Dispose("body-1");                 // nothing left: false
//
// The collector owns every object added to it and deletes it through its
// virtual destructor; the caller never deletes a registered object. Dispose
// hands the collector to the object's AcceptVisitor, so that the object is
// deleted through its own kind without the caller naming it.
//
// One object is registered per id. An object added under an id that another
// object already holds is kept aside: lookups and Dispose never see it, and
// it is deleted by Destroy or with the collector (or registered under its id
// when added again once the id is free). Adding the same object twice is
// harmless. An object's Id must not change while the collector holds it.
//
// Destroy deletes the registered objects in ascending id order (byte order),
// then those kept aside; the collector stays usable afterwards.
//
// The collector has no lock: one thread at a time.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/TypesafeId.h"
#include "zel/core/UTFString.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

class IObject;

class ZEL_API ObjectCollector : public ObjectVisitor {
public:
    ObjectCollector();
    ObjectCollector(const ObjectCollector&) = delete;
    ObjectCollector& operator=(const ObjectCollector&) = delete;
    // Deletes every object still held, those kept aside included.
    ~ObjectCollector() override;

    // Each deletes the object it is given; during Dispose it also removes the
    // entry being disposed. Called directly, with no Dispose in progress, an
    // overload deletes its argument and leaves the registry as it is, so it
    // is only given objects that are not registered.
    void Visit(ILight* object) override;
    void Visit(IMaterial* object) override;
    void Visit(IGenericObject* object) override;
    void Visit(IConfig* object) override;
    void Visit(IView* object) override;
    void Visit(ICamera* object) override;
    void Visit(IAnimation* object) override;
    void Visit(IAssemblyFeatureOverride* object) override;
    void Visit(IAnnotationCalloutElement* object) override;
    void Visit(IAnnotationCallout* object) override;
    void Visit(IMaterialTexture* object) override;
    void Visit(IExtensionGeometry* object) override;
    void Visit(IPointCloud* object) override;
    void Visit(ILod* object) override;
    void Visit(IPolygonMesh* object) override;
    void Visit(ICoordSys* object) override;
    void Visit(IWorkPlane* object) override;
    void Visit(IWorkAxis* object) override;
    void Visit(IWorkPoint* object) override;
    void Visit(ISketch* object) override;
    void Visit(ICurve* object) override;
    void Visit(IPoint* object) override;
    void Visit(IRenderStyle* object) override;
    void Visit(IGroup* object) override;
    void Visit(IInstance* object) override;
    void Visit(IAssembly* object) override;
    void Visit(IFile* object) override;
    void Visit(IPart* object) override;
    void Visit(IGeometricSet* object) override;
    void Visit(ILayer* object) override;
    void Visit(IBrep* object) override;

    // Deletes the object registered under id through its AcceptVisitor and
    // removes the entry; false, changing nothing, when the id is not
    // registered.
    virtual bool Dispose(const UTF8String& id);

    // Takes ownership of object and registers it under its Id(); null is
    // ignored. An exception from Id() reaches the caller, nothing taken.
    void AddObject(IObject* object);
    // The object registered under id, or null; objects kept aside are never
    // found.
    IObject* QueryObject(const UTF8String& id);
    bool HasObject(const UTF8String& id) const;
    // Deletes every object held, directly through its destructor.
    void Destroy();

    // The typed child id of the object registered under id. Throw
    // GeneralException "Invalid object id or Object not found." when the id is
    // not registered, and the exception of the child-id class's Create when
    // the object is of a kind the class does not accept.
    AnnotationCalloutChildId GetAnnotationCalloutChildId(const UTF8String& id);
    AnnotationCalloutElementChildId GetAnnotationCalloutElementChildId(const UTF8String& id);
    AssemblyChildId GetAssemblyChildId(const UTF8String& id);
    AssemblyFeatureOverrideChildId GetAssemblyFeatureOverrideChildId(const UTF8String& id);
    ExtensionGeometryChildId GetExtensionGeometryChildId(const UTF8String& id);
    FileChildId GetFileChildId(const UTF8String& id);
    GeometricSetChildId GetGeometricSetChildId(const UTF8String& id);
    InstanceChildId GetInstanceChildId(const UTF8String& id);
    PartChildId GetPartChildId(const UTF8String& id);

protected:
    // Deletes the object registered under id and removes its entry, without
    // the visitor; nothing when the id is not registered.
    void DisposeObjectById(const UTF8String& id);
    // Deletes a registered object found by its pointer (under the lowest of
    // its ids) and removes that entry; objects kept aside and objects not
    // registered are left alone.
    void DisposeObjectByPointer(IObject* object);

private:
    struct Record;

    void DisposeObject(IObject* object);
    IObject* FindOrThrow(const UTF8String& id);

    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
