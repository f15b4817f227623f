// Names the interface of an object's kind, for the object counts of usage
// statistics:
//
//   internal::ObjectTypeVisitor visitor;
//   object->AcceptVisitor(&visitor);
//   visitor.TypeName();   // "IBrep", "IPart", ...; empty for lights and animations
//
// A fresh visitor is used for each object.
#pragma once

#include "zel/core/UTFString.h"
// Its base class: the visitor of the object kinds.
#include "zel/model/ObjectVisitor.h"

// The kinds whose objects are counted, by the name of their interface.
#define ZEL_COUNTED_OBJECT_KINDS(X)                                                                     \
    X(IMaterial) X(IGenericObject) X(IConfig) X(IView) X(ICamera) X(IAssemblyFeatureOverride)          \
    X(IAnnotationCalloutElement) X(IAnnotationCallout) X(IMaterialTexture) X(IExtensionGeometry)       \
    X(IPointCloud) X(ILod) X(IPolygonMesh) X(ICoordSys) X(IWorkPlane) X(IWorkAxis) X(IWorkPoint)       \
    X(ISketch) X(ICurve) X(IPoint) X(IRenderStyle) X(IGroup) X(IInstance) X(IAssembly) X(IFile)        \
    X(IPart) X(IGeometricSet) X(ILayer) X(IBrep)

namespace Zel::internal {

class ObjectTypeVisitor : public ObjectVisitor {
public:
    ObjectTypeVisitor() = default;
    ~ObjectTypeVisitor() override;

    // Lights and animations keep the base's Visit, which names nothing.
    using ObjectVisitor::Visit;
#define ZEL_DECLARE_VISIT(Kind) void Visit(Kind* object) override;
    ZEL_COUNTED_OBJECT_KINDS(ZEL_DECLARE_VISIT)
#undef ZEL_DECLARE_VISIT

    const UTF8String& TypeName() const { return m_typeName; }

private:
    UTF8String m_typeName;
};

}  // namespace Zel::internal
