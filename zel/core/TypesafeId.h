// Typed ids: object ids whose class says what the object may be and where it
// may stand.
//
// An AssemblyChildId names a child of an assembly, a FileChildId a child of a
// file, an InstanceChildId what an instance refers to, a RootId the root
// file, a MaterialId a material texture or render style, and so on. A typed id
// can be made only from an object of a kind its class accepts: at compile
// time through the constructors, which take exactly those interfaces, and at
// run time through Create, which checks the object's kind and throws
// GeneralException for any other:
//
//   PartChildId child(body);                   // body is an IBrep*: compiles
//   PartChildId other(file);                   // an IFile*: does not compile
//   auto id = FileChildId::Create(object);     // IObject*: checked when run
//   if (RootId::IsTypeSafeObject(object)) { ... }
//
// A typed id holds nothing but the object's Id, read once when it is made; it
// does not keep the object, and a later change of the object does not reach
// it. Typed ids compare with plain ids only (id == "part-7"); callers compare
// two typed ids through Id().
//
// A default-constructed typed id (every class but MaterialId and
// BooleanOperandId has one) holds the empty text. The constructors from an
// interface pointer throw the class's GeneralException for a null pointer,
// as Create does. A typed id that has been moved from
// holds no text: it may only be destroyed or assigned to (Id() then reads as
// the empty text).
//
// Create and IsTypeSafeObject keep no state: any number of threads may call
// them at once, as far as the objects' own AcceptVisitor and Id allow.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IAnnotationCallout;
class IAnnotationCalloutElement;
class IAssembly;
class IAssemblyFeatureOverride;
class IBrep;
class IComponent;
class ICurve;
class IExtensionGeometry;
class IFile;
class IGeometricSet;
class IGeometry;
class IGroup;
class IInstance;
class IMaterialTexture;
class IObject;
class IPart;
class IPoint;
class IPointCloud;
class IPolygonMesh;
class IRenderStyle;
class IWorkFeature;

// The root of the typed ids: the id text, on the heap.
class ZEL_API TypesafeId {
public:
    virtual ~TypesafeId();

    const UTF8String& Id() const;
    bool operator==(const UTF8String& id) const;

protected:
    explicit TypesafeId(const UTF8String& id);
    TypesafeId(const TypesafeId& other);
    TypesafeId(TypesafeId&& other) noexcept;
    TypesafeId& operator=(const TypesafeId& other);
    TypesafeId& operator=(TypesafeId&& other) noexcept;

private:
    internal::ImplPtr<UTF8String> m_id;
};

// The common base of the ids of children of a file, assembly, part, instance,
// geometric set, extension geometry, feature override or annotation.
class ZEL_API ChildId : public TypesafeId {
public:
    ~ChildId() override;

protected:
    explicit ChildId(const UTF8String& id);
    ChildId(const ChildId& other);
    ChildId(ChildId&& other) noexcept;
    ChildId& operator=(const ChildId& other);
    ChildId& operator=(ChildId&& other) noexcept;
};

// The copy and move members every typed id declares.
#define ZEL_TYPED_ID_VALUE_MEMBERS(Class)        \
    Class(const Class& other);                   \
    Class(Class&& other) noexcept;               \
    Class& operator=(const Class& other);        \
    Class& operator=(Class&& other) noexcept;    \
    ~Class() override

// A child of an assembly: a feature override, an annotation callout, an
// instance or a geometry.
class ZEL_API AssemblyChildId : public ChildId {
public:
    AssemblyChildId();
    AssemblyChildId(const IAnnotationCallout* object);
    AssemblyChildId(const IAssemblyFeatureOverride* object);
    AssemblyChildId(const IGeometricSet* object);
    AssemblyChildId(const IGeometry* object);
    AssemblyChildId(const IInstance* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(AssemblyChildId);

    static AssemblyChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit AssemblyChildId(const IObject* object);
};

// What an assembly feature override replaces: a body or a mesh.
class ZEL_API AssemblyFeatureOverrideChildId : public ChildId {
public:
    AssemblyFeatureOverrideChildId();
    AssemblyFeatureOverrideChildId(const IBrep* object);
    AssemblyFeatureOverrideChildId(const IPolygonMesh* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(AssemblyFeatureOverrideChildId);

    static AssemblyFeatureOverrideChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit AssemblyFeatureOverrideChildId(const IObject* object);
};

// A child of an extension geometry: an extension geometry, a mesh, a work
// feature, a curve, a point or a body.
class ZEL_API ExtensionGeometryChildId : public ChildId {
public:
    ExtensionGeometryChildId();
    ExtensionGeometryChildId(const IBrep* object);
    ExtensionGeometryChildId(const ICurve* object);
    ExtensionGeometryChildId(const IExtensionGeometry* object);
    ExtensionGeometryChildId(const IPoint* object);
    ExtensionGeometryChildId(const IPolygonMesh* object);
    ExtensionGeometryChildId(const IWorkFeature* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(ExtensionGeometryChildId);

    static ExtensionGeometryChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit ExtensionGeometryChildId(const IObject* object);
};

// A child of a file: an annotation callout, an instance, a component, a file
// or a geometry.
class ZEL_API FileChildId : public ChildId {
public:
    FileChildId();
    FileChildId(const IAnnotationCallout* object);
    FileChildId(const IComponent* object);
    FileChildId(const IFile* object);
    FileChildId(const IGeometricSet* object);
    FileChildId(const IGeometry* object);
    FileChildId(const IInstance* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(FileChildId);

    static FileChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit FileChildId(const IObject* object);
};

// A member of a geometric set: a geometry.
class ZEL_API GeometricSetChildId : public ChildId {
public:
    GeometricSetChildId();
    GeometricSetChildId(const IGeometry* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(GeometricSetChildId);

    static GeometricSetChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit GeometricSetChildId(const IObject* object);
};

// The shape of an annotation callout element: a curve, a point, a point
// cloud or a mesh.
class ZEL_API AnnotationCalloutElementChildId : public ChildId {
public:
    AnnotationCalloutElementChildId();
    AnnotationCalloutElementChildId(const ICurve* object);
    AnnotationCalloutElementChildId(const IPoint* object);
    AnnotationCalloutElementChildId(const IPointCloud* object);
    AnnotationCalloutElementChildId(const IPolygonMesh* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(AnnotationCalloutElementChildId);

    static AnnotationCalloutElementChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit AnnotationCalloutElementChildId(const IObject* object);
};

// What an instance refers to: an assembly, a part or a file.
class ZEL_API InstanceChildId : public ChildId {
public:
    InstanceChildId();
    InstanceChildId(const IComponent* object);
    InstanceChildId(const IFile* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(InstanceChildId);

    static InstanceChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit InstanceChildId(const IObject* object);
};

// A child of a part: an annotation callout or a geometry.
class ZEL_API PartChildId : public ChildId {
public:
    PartChildId();
    PartChildId(const IAnnotationCallout* object);
    PartChildId(const IGeometricSet* object);
    PartChildId(const IGeometry* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(PartChildId);

    static PartChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit PartChildId(const IObject* object);
};

// A child of an annotation callout: one of its elements.
class ZEL_API AnnotationCalloutChildId : public ChildId {
public:
    AnnotationCalloutChildId();
    AnnotationCalloutChildId(const IAnnotationCalloutElement* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(AnnotationCalloutChildId);

    static AnnotationCalloutChildId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit AnnotationCalloutChildId(const IObject* object);
};

// The root of a model: a file.
class ZEL_API RootId : public TypesafeId {
public:
    RootId();
    RootId(const IFile* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(RootId);

    static RootId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit RootId(const IObject* object);
};

// The appearance of a material: a material texture or a render style.
class ZEL_API MaterialId : public TypesafeId {
public:
    MaterialId(const IMaterialTexture* object);
    MaterialId(const IRenderStyle* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(MaterialId);

    static MaterialId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit MaterialId(const IObject* object);
};

// An operand of a boolean solid operation: any object that is also an
// IBooleanOperand (found by a cross-cast, so only Create makes one).
class ZEL_API BooleanOperandId : public TypesafeId {
public:
    ZEL_TYPED_ID_VALUE_MEMBERS(BooleanOperandId);

    static BooleanOperandId Create(IObject* o);

private:
    explicit BooleanOperandId(const IObject* object);
};

// The type object that AEC occurrences refer to: a group.
class ZEL_API AECTypeObjectId : public TypesafeId {
public:
    AECTypeObjectId();
    AECTypeObjectId(const IGroup* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(AECTypeObjectId);

    static AECTypeObjectId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit AECTypeObjectId(const IObject* object);
};

// A component whose geometry several AEC occurrences share: a part or an
// assembly.
class ZEL_API SharedGeometryComponentId : public TypesafeId {
public:
    SharedGeometryComponentId();
    SharedGeometryComponentId(const IComponent* object);
    ZEL_TYPED_ID_VALUE_MEMBERS(SharedGeometryComponentId);

    static SharedGeometryComponentId Create(IObject* o);
    static bool IsTypeSafeObject(IObject* o);

private:
    explicit SharedGeometryComponentId(const IObject* object);
};

#undef ZEL_TYPED_ID_VALUE_MEMBERS

}  // namespace Zel
