// The visitor over the 31 object kinds: the double dispatch through which
// code that holds an IObject* reaches the object's own kind.
//
// Every Visit does nothing; a visitor overrides the overloads it needs and
// hands itself to IObject::AcceptVisitor, which calls exactly one overload,
// that of the object's kind, once. Interfaces derived from a kind arrive in
// the kind's overload: an IPSBrep in Visit(IBrep*), an IPartConfig in
// Visit(IConfig*), an ISubdivMesh in Visit(IPolygonMesh*). The groupings
// IGeometry, IComponent and IWorkFeature have no overload.
//
// A visitor that overrides some overloads brings the others into scope, so
// that none is hidden:
//
//   class BodyFinder : public ObjectVisitor {
//   public:
//       using ObjectVisitor::Visit;
//       void Visit(IBrep* body) override { found = body; }
//       IBrep* found = nullptr;
//   };
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class IAnimation;
class IAnnotationCallout;
class IAnnotationCalloutElement;
class IAssembly;
class IAssemblyFeatureOverride;
class IBrep;
class ICamera;
class IConfig;
class ICoordSys;
class ICurve;
class IExtensionGeometry;
class IFile;
class IGenericObject;
class IGeometricSet;
class IGroup;
class IInstance;
class ILayer;
class ILight;
class ILod;
class IMaterial;
class IMaterialTexture;
class IPart;
class IPoint;
class IPointCloud;
class IPolygonMesh;
class IRenderStyle;
class ISketch;
class IView;
class IWorkAxis;
class IWorkPlane;
class IWorkPoint;

class ZEL_API ObjectVisitor {
public:
    ObjectVisitor() = default;
    ObjectVisitor(const ObjectVisitor&) = default;
    ObjectVisitor& operator=(const ObjectVisitor&) = default;
    virtual ~ObjectVisitor();

    virtual void Visit(ILight* object);
    virtual void Visit(IMaterial* object);
    virtual void Visit(IGenericObject* object);
    virtual void Visit(IConfig* object);
    virtual void Visit(IView* object);
    virtual void Visit(ICamera* object);
    virtual void Visit(IAnimation* object);
    virtual void Visit(IAssemblyFeatureOverride* object);
    virtual void Visit(IAnnotationCalloutElement* object);
    virtual void Visit(IAnnotationCallout* object);
    virtual void Visit(IMaterialTexture* object);
    virtual void Visit(IExtensionGeometry* object);
    virtual void Visit(IPointCloud* object);
    virtual void Visit(ILod* object);
    virtual void Visit(IPolygonMesh* object);
    virtual void Visit(ICoordSys* object);
    virtual void Visit(IWorkPlane* object);
    virtual void Visit(IWorkAxis* object);
    virtual void Visit(IWorkPoint* object);
    virtual void Visit(ISketch* object);
    virtual void Visit(ICurve* object);
    virtual void Visit(IPoint* object);
    virtual void Visit(IRenderStyle* object);
    virtual void Visit(IGroup* object);
    virtual void Visit(IInstance* object);
    virtual void Visit(IAssembly* object);
    virtual void Visit(IFile* object);
    virtual void Visit(IPart* object);
    virtual void Visit(IGeometricSet* object);
    virtual void Visit(ILayer* object);
    virtual void Visit(IBrep* object);
};

}  // namespace Zel
