/*
 * Gives the visitor's overloads empty bodies, so a kind that a derived visitor does not override
 * is skipped silently, with no error or result to tell the caller.
 */
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ObjectVisitor::~ObjectVisitor() = default;

// Every overload does nothing: a visitor overrides what it needs.
void ObjectVisitor::Visit(ILight*) {}
void ObjectVisitor::Visit(IMaterial*) {}
void ObjectVisitor::Visit(IGenericObject*) {}
void ObjectVisitor::Visit(IConfig*) {}
void ObjectVisitor::Visit(IView*) {}
void ObjectVisitor::Visit(ICamera*) {}
void ObjectVisitor::Visit(IAnimation*) {}
void ObjectVisitor::Visit(IAssemblyFeatureOverride*) {}
void ObjectVisitor::Visit(IAnnotationCalloutElement*) {}
void ObjectVisitor::Visit(IAnnotationCallout*) {}
void ObjectVisitor::Visit(IMaterialTexture*) {}
void ObjectVisitor::Visit(IExtensionGeometry*) {}
void ObjectVisitor::Visit(IPointCloud*) {}
void ObjectVisitor::Visit(ILod*) {}
void ObjectVisitor::Visit(IPolygonMesh*) {}
void ObjectVisitor::Visit(ICoordSys*) {}
void ObjectVisitor::Visit(IWorkPlane*) {}
void ObjectVisitor::Visit(IWorkAxis*) {}
void ObjectVisitor::Visit(IWorkPoint*) {}
void ObjectVisitor::Visit(ISketch*) {}
void ObjectVisitor::Visit(ICurve*) {}
void ObjectVisitor::Visit(IPoint*) {}
void ObjectVisitor::Visit(IRenderStyle*) {}
void ObjectVisitor::Visit(IGroup*) {}
void ObjectVisitor::Visit(IInstance*) {}
void ObjectVisitor::Visit(IAssembly*) {}
void ObjectVisitor::Visit(IFile*) {}
void ObjectVisitor::Visit(IPart*) {}
void ObjectVisitor::Visit(IGeometricSet*) {}
void ObjectVisitor::Visit(ILayer*) {}
// ObjectCollector depends on overriding this whole list: if a kind fell through to an empty body
// here, its Dispose would still return true while the object stayed alive and registered. A new
// kind therefore needs an override there as well as a body here.
void ObjectVisitor::Visit(IBrep*) {}

}  // namespace Zel
