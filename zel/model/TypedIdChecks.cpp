// The typed ids' checks of object kinds, beside the kinds they name; the ids
// as values are in zel/core/TypesafeId.cpp.
#include "zel/core/TypesafeId.h"

#include "zel/events/GeneralException.h"
#include "zel/model/IAnnotationCallout.h"
#include "zel/model/IAnnotationCalloutElement.h"
#include "zel/model/IAssembly.h"
#include "zel/model/IAssemblyFeatureOverride.h"
#include "zel/model/IBooleanOperand.h"
#include "zel/model/IBrep.h"
#include "zel/model/IComponent.h"
#include "zel/model/ICoordSys.h"
#include "zel/model/ICurve.h"
#include "zel/model/IExtensionGeometry.h"
#include "zel/model/IFile.h"
#include "zel/model/IGeometricSet.h"
#include "zel/model/IGroup.h"
#include "zel/model/IInstance.h"
#include "zel/model/IMaterialTexture.h"
#include "zel/model/IObject.h"
#include "zel/model/IPart.h"
#include "zel/model/IPoint.h"
#include "zel/model/IPointCloud.h"
#include "zel/model/IRenderStyle.h"
#include "zel/model/ISketch.h"
#include "zel/model/IWorkAxis.h"
#include "zel/model/IWorkFeature.h"
#include "zel/model/IWorkPlane.h"
#include "zel/model/IWorkPoint.h"
#include "zel/model/ObjectVisitor.h"
#include "zel/geometry/IPolygonMesh.h"

namespace Zel {
namespace internal {

// The kind tests of the typed ids: each visitor sets its flag in the Visit
// overloads of the kinds its id accepts; the others keep ObjectVisitor's
// default, which does nothing.
#define ZEL_ACCEPT_KIND(Kind) \
    void Visit(Kind*) override { m_accepted = true; }

// Base for the ids that accept geometry: it takes twelve kinds, and derived visitors only add to
// them, since an override that sets the flag cannot be taken back by leaving a kind out. The using
// declaration keeps ObjectVisitor's other Visit overloads visible, which the overrides would
// otherwise hide by name.
class TypeSafeIdGeometryVisitor : public ObjectVisitor {
public:
    using ObjectVisitor::Visit;
    // The override in the macro makes the compiler refuse a kind for which ObjectVisitor has no
    // virtual Visit.
    ZEL_ACCEPT_KIND(IExtensionGeometry)
    ZEL_ACCEPT_KIND(IPointCloud)
    ZEL_ACCEPT_KIND(IPolygonMesh)
    ZEL_ACCEPT_KIND(ICoordSys)
    ZEL_ACCEPT_KIND(IWorkPlane)
    ZEL_ACCEPT_KIND(IWorkAxis)
    ZEL_ACCEPT_KIND(IWorkPoint)
    ZEL_ACCEPT_KIND(ISketch)
    ZEL_ACCEPT_KIND(ICurve)
    ZEL_ACCEPT_KIND(IPoint)
    ZEL_ACCEPT_KIND(IGeometricSet)
    ZEL_ACCEPT_KIND(IBrep)
    bool Accepted() const { return m_accepted; }

protected:
    // Protected because the overrides that the macro adds in derived visitors set this same flag.
    // Nothing sets it back to false, so a visitor object can answer for one object only.
    bool m_accepted = false;
};

// Rejects IPart, IAssembly and IFile: an assembly takes an IInstance, and it is the instance's own
// visitor that accepts those three.
class TypeSafeIdAssemblyVisitor : public TypeSafeIdGeometryVisitor {
public:
    using TypeSafeIdGeometryVisitor::Visit;
    // Of the visitors here, this is the only one that accepts IAssemblyFeatureOverride.
    ZEL_ACCEPT_KIND(IAssemblyFeatureOverride)
    ZEL_ACCEPT_KIND(IAnnotationCallout)
    ZEL_ACCEPT_KIND(IInstance)
};

// The widest of these visitors: geometry, callouts and instances, and also the components
// themselves, another IFile included. An IAssemblyFeatureOverride is still rejected.
class TypeSafeIdFileVisitor : public TypeSafeIdGeometryVisitor {
public:
    using TypeSafeIdGeometryVisitor::Visit;
    ZEL_ACCEPT_KIND(IAnnotationCallout)
    ZEL_ACCEPT_KIND(IInstance)
    ZEL_ACCEPT_KIND(IAssembly)
    ZEL_ACCEPT_KIND(IFile)
    ZEL_ACCEPT_KIND(IPart)
};

// Geometry and callouts only; unlike the assembly and file visitors it rejects IInstance, so a
// part's child cannot refer to another component that way.
class TypeSafeIdPartVisitor : public TypeSafeIdGeometryVisitor {
public:
    using TypeSafeIdGeometryVisitor::Visit;
    ZEL_ACCEPT_KIND(IAnnotationCallout)
};

// Adds no kind, so it accepts exactly the twelve of its base, another IGeometricSet among them. A
// kind added to the geometry visitor is therefore accepted here as well, and in the assembly, file
// and part visitors.
class TypeSafeIdGeometricSetVisitor : public TypeSafeIdGeometryVisitor {};

// The visitors below accept a few kinds each and start from ObjectVisitor.
class TypeSafeIdVisitor : public ObjectVisitor {
public:
    using ObjectVisitor::Visit;
    // Meaningful only after AcceptVisitor has returned; before that it is false.
    bool Accepted() const { return m_accepted; }

protected:
    // A flag of its own, because inheriting the one above would also bring in the twelve geometry
    // overloads.
    bool m_accepted = false;
};

// The two kinds match the two interface constructors of AssemblyFeatureOverrideChildId, so Create
// and the constructors take the same objects.
class TypeSafeIdAssemblyFeatureOverrideVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IPolygonMesh)
    ZEL_ACCEPT_KIND(IBrep)
};

// Lists its kinds one by one instead of deriving from the geometry visitor because it must leave
// out three of them: IPointCloud, ISketch and IGeometricSet. A new geometry kind has to be added
// here separately if it is to be accepted.
class TypeSafeIdExtensionGeometryVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IExtensionGeometry)
    ZEL_ACCEPT_KIND(IPolygonMesh)
    ZEL_ACCEPT_KIND(ICoordSys)
    ZEL_ACCEPT_KIND(IWorkPlane)
    ZEL_ACCEPT_KIND(IWorkAxis)
    ZEL_ACCEPT_KIND(IWorkPoint)
    ZEL_ACCEPT_KIND(ICurve)
    ZEL_ACCEPT_KIND(IPoint)
    ZEL_ACCEPT_KIND(IBrep)
};

// Takes points, curves, meshes and point clouds; an IBrep or a work feature is rejected, although
// the geometry visitor accepts both.
class TypeSafeIdAnnotationCalloutElementVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IPointCloud)
    ZEL_ACCEPT_KIND(IPolygonMesh)
    ZEL_ACCEPT_KIND(ICurve)
    ZEL_ACCEPT_KIND(IPoint)
};

// The kinds an instance can refer to. Geometry is rejected, and so is another IInstance, so
// instances cannot be nested directly.
class TypeSafeIdInstanceVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IAssembly)
    ZEL_ACCEPT_KIND(IFile)
    ZEL_ACCEPT_KIND(IPart)
};

// Either a texture or a render style counts as a material, so code that holds a MaterialId cannot
// tell from the id's type which of the two it names.
class TypeSafeIdMaterialVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IMaterialTexture)
    ZEL_ACCEPT_KIND(IRenderStyle)
};

// Only an IFile can be a root; assemblies and parts are rejected even though they are accepted as
// children of a file.
class TypeSafeIdRootVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IFile)
};

// Geometry is rejected here and has to go below an IAnnotationCalloutElement, whose child id
// accepts four kinds of it.
class TypeSafeIdAnnotationCalloutVisitor : public TypeSafeIdVisitor {
public:
    using TypeSafeIdVisitor::Visit;
    ZEL_ACCEPT_KIND(IAnnotationCalloutElement)
};

#undef ZEL_ACCEPT_KIND

}  // namespace internal

namespace {

// The visitor is gone before the answer is used.
template <class Visitor>
bool IsAcceptedBy(IObject* o)
{
    // A null object is simply not accepted: IsTypeSafeObject answers false, and Create turns that
    // into its GeneralException.
    if (o == nullptr) {
        return false;
    }
    // A new visitor for each test, since the flag of a used one may still be set from an earlier
    // object.
    Visitor visitor;
    // The object calls back the Visit overload for its kind. If that overload is not among the
    // visitor's accepted ones, the inherited one does nothing and the flag stays false.
    o->AcceptVisitor(&visitor);
    return visitor.Accepted();
}

// Returns its argument so that it can stand inside the base-class initialiser of a typed id, where
// the check must come before Id() is called on the pointer.
const IObject* CheckedObject(const IObject* object, const char* message)
{
    // Reached from the constructors; Create has already refused null by its kind test. The message
    // names Create in either case, because both share one text.
    if (object == nullptr) {
        throw GeneralException(message);
    }
    return object;
}

// Tests the implemented interface with dynamic_cast instead of a visitor, so it holds for an
// object of whatever kind that also implements IBooleanOperand. A null pointer casts to null and
// gives false.
bool IsBooleanOperandObject(IObject* o)
{
    return dynamic_cast<const IBooleanOperand*>(o) != nullptr;
}

bool IsGroupObject(IObject* o)
{
    return dynamic_cast<const IGroup*>(o) != nullptr;
}

// Accepts parts and assemblies. The constructor from IComponent does not run this test, so a
// component that is neither gets an id there but is refused by Create.
bool IsSharedGeometryComponentObject(IObject* o)
{
    return dynamic_cast<const IPart*>(o) != nullptr || dynamic_cast<const IAssembly*>(o) != nullptr;
}

}  // namespace

// The members of a typed id that need the object kinds: the unchecked
// constructor from an object, and Create over the class's kind test.
#define ZEL_DEFINE_TYPED_ID(Class, Base, Test, Message)                     \
    Class::Class(const IObject* object)                                     \
        : Base(CheckedObject(object, Message)->Id())                        \
    {                                                                       \
    }                                                                       \
    Class Class::Create(IObject* o)                                         \
    {                                                                       \
        if (!Test(o)) {                                                     \
            throw GeneralException(Message);                                \
        }                                                                   \
        return Class(static_cast<const IObject*>(o));                       \
    }

// IsTypeSafeObject over the class's kind test.
#define ZEL_DEFINE_TYPE_TEST(Class, Test) \
    bool Class::IsTypeSafeObject(IObject* o) { return Test(o); }

// Uses the same visitor for Create and IsTypeSafeObject, so the two cannot disagree about a kind.
// The macro adds the internal:: prefix, so pass the bare visitor name.
#define ZEL_DEFINE_VISITED_ID(Class, Base, Visitor, Message)                \
    ZEL_DEFINE_TYPED_ID(Class, Base, IsAcceptedBy<internal::Visitor>, Message) \
    ZEL_DEFINE_TYPE_TEST(Class, IsAcceptedBy<internal::Visitor>)

// A constructor from one of the interfaces the class accepts.
#define ZEL_FROM_KIND(Class, Kind)                                          \
    Class::Class(const Kind* object) : Class(static_cast<const IObject*>(object)) {}

// For an IInstance the visitor sets its flag, and Create builds the id from the object's Id(); for
// an IPart the flag stays false and Create throws. The interface constructors that follow skip the
// visitor and check only for null. Some take a broader interface, such as IGeometry, IWorkFeature
// or IComponent, that no visitor lists. A newly accepted kind therefore needs a line in the
// visitor for Create and, unless an interface here covers it, a constructor as well.
ZEL_DEFINE_VISITED_ID(AssemblyChildId, ChildId, TypeSafeIdAssemblyVisitor,
                      "Invalid Object type used to in AssemblyChildId::Create(IObject * o)!")
ZEL_FROM_KIND(AssemblyChildId, IAnnotationCallout)
ZEL_FROM_KIND(AssemblyChildId, IAssemblyFeatureOverride)
ZEL_FROM_KIND(AssemblyChildId, IGeometricSet)
ZEL_FROM_KIND(AssemblyChildId, IGeometry)
ZEL_FROM_KIND(AssemblyChildId, IInstance)

ZEL_DEFINE_VISITED_ID(AssemblyFeatureOverrideChildId, ChildId, TypeSafeIdAssemblyFeatureOverrideVisitor,
                      "Invalid Object type used to in AssemblyFeatureOverrideChildId::Create(IObject * o)!")
ZEL_FROM_KIND(AssemblyFeatureOverrideChildId, IBrep)
ZEL_FROM_KIND(AssemblyFeatureOverrideChildId, IPolygonMesh)

ZEL_DEFINE_VISITED_ID(ExtensionGeometryChildId, ChildId, TypeSafeIdExtensionGeometryVisitor,
                      "Invalid Object type used to in ExtensionGeometryChildId::Create(IObject * o)!")
ZEL_FROM_KIND(ExtensionGeometryChildId, IBrep)
ZEL_FROM_KIND(ExtensionGeometryChildId, ICurve)
ZEL_FROM_KIND(ExtensionGeometryChildId, IExtensionGeometry)
ZEL_FROM_KIND(ExtensionGeometryChildId, IPoint)
ZEL_FROM_KIND(ExtensionGeometryChildId, IPolygonMesh)
ZEL_FROM_KIND(ExtensionGeometryChildId, IWorkFeature)

ZEL_DEFINE_VISITED_ID(FileChildId, ChildId, TypeSafeIdFileVisitor,
                      "Invalid Object type used to in FileChildId::Create(IObject * o)!")
ZEL_FROM_KIND(FileChildId, IAnnotationCallout)
ZEL_FROM_KIND(FileChildId, IComponent)
ZEL_FROM_KIND(FileChildId, IFile)
ZEL_FROM_KIND(FileChildId, IGeometricSet)
ZEL_FROM_KIND(FileChildId, IGeometry)
ZEL_FROM_KIND(FileChildId, IInstance)

ZEL_DEFINE_VISITED_ID(GeometricSetChildId, ChildId, TypeSafeIdGeometricSetVisitor,
                      "Invalid Object type used to in GeometricSetChildId::Create(IObject * o)!")
ZEL_FROM_KIND(GeometricSetChildId, IGeometry)

ZEL_DEFINE_VISITED_ID(AnnotationCalloutElementChildId, ChildId, TypeSafeIdAnnotationCalloutElementVisitor,
                      "Invalid Object type used to in AnnotationCalloutElementChildId::Create(IObject * pObject)!")
ZEL_FROM_KIND(AnnotationCalloutElementChildId, ICurve)
ZEL_FROM_KIND(AnnotationCalloutElementChildId, IPoint)
ZEL_FROM_KIND(AnnotationCalloutElementChildId, IPointCloud)
ZEL_FROM_KIND(AnnotationCalloutElementChildId, IPolygonMesh)

ZEL_DEFINE_VISITED_ID(InstanceChildId, ChildId, TypeSafeIdInstanceVisitor,
                      "Invalid Object type used to in InstanceChildId::Create(IObject * o)!")
ZEL_FROM_KIND(InstanceChildId, IComponent)
ZEL_FROM_KIND(InstanceChildId, IFile)

ZEL_DEFINE_VISITED_ID(PartChildId, ChildId, TypeSafeIdPartVisitor,
                      "Invalid Object type used to in PartChildId::Create(IObject * o)!")
ZEL_FROM_KIND(PartChildId, IAnnotationCallout)
ZEL_FROM_KIND(PartChildId, IGeometricSet)
ZEL_FROM_KIND(PartChildId, IGeometry)

ZEL_DEFINE_VISITED_ID(AnnotationCalloutChildId, ChildId, TypeSafeIdAnnotationCalloutVisitor,
                      "Invalid Object type used to in AnnotationCalloutChildId::Create(IObject * pObject)!")
ZEL_FROM_KIND(AnnotationCalloutChildId, IAnnotationCalloutElement)

ZEL_DEFINE_VISITED_ID(RootId, TypesafeId, TypeSafeIdRootVisitor,
                      "Invalid Object type used to in RootId::Create(IObject * o)!")
ZEL_FROM_KIND(RootId, IFile)

ZEL_DEFINE_VISITED_ID(MaterialId, TypesafeId, TypeSafeIdMaterialVisitor,
                      "Invalid Object type used to in MaterialId::Create(IObject * o)!")
ZEL_FROM_KIND(MaterialId, IMaterialTexture)
ZEL_FROM_KIND(MaterialId, IRenderStyle)

ZEL_DEFINE_TYPED_ID(BooleanOperandId, TypesafeId, IsBooleanOperandObject,
                    "Invalid Object type used to in BooleanOperandId::Create(IObject* pObj)!")

ZEL_DEFINE_TYPED_ID(AECTypeObjectId, TypesafeId, IsGroupObject,
                    "Invalid Object type used to in AECTypeObjectId::Create(IObject* pObj)!")
ZEL_DEFINE_TYPE_TEST(AECTypeObjectId, IsGroupObject)
ZEL_FROM_KIND(AECTypeObjectId, IGroup)

ZEL_DEFINE_TYPED_ID(SharedGeometryComponentId, TypesafeId, IsSharedGeometryComponentObject,
                    "Invalid Object type used to in SharedGeometryComponentId::Create(IObject* pObj)!")
ZEL_DEFINE_TYPE_TEST(SharedGeometryComponentId, IsSharedGeometryComponentObject)
ZEL_FROM_KIND(SharedGeometryComponentId, IComponent)

#undef ZEL_FROM_KIND
#undef ZEL_DEFINE_TYPE_TEST
#undef ZEL_DEFINE_VISITED_ID
#undef ZEL_DEFINE_TYPED_ID

}  // namespace Zel
