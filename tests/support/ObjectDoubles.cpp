#include "tests/support/ObjectDoubles.h"

namespace Zel::test {
namespace {

template <class Kind, class Double>
void AddDouble(std::vector<KindDouble>& doubles, const char* kind)
{
    const UTF8String name(kind);
    auto object = std::make_unique<Double>(name, UTF16String(name));
    const void* asKind = static_cast<Kind*>(object.get());
    doubles.push_back(KindDouble{kind, std::move(object), asKind});
}

}  // namespace

std::vector<KindDouble> MakeOneDoublePerKind()
{
    std::vector<KindDouble> doubles;
    doubles.reserve(31);
    AddDouble<ILight, LightDouble>(doubles, "ILight");
    AddDouble<IMaterial, MaterialDouble>(doubles, "IMaterial");
    AddDouble<IGenericObject, GenericObjectDouble>(doubles, "IGenericObject");
    AddDouble<IConfig, ConfigDouble>(doubles, "IConfig");
    AddDouble<IView, ViewDouble>(doubles, "IView");
    AddDouble<ICamera, CameraDouble>(doubles, "ICamera");
    AddDouble<IAnimation, AnimationDouble>(doubles, "IAnimation");
    AddDouble<IAssemblyFeatureOverride, AssemblyFeatureOverrideDouble>(doubles, "IAssemblyFeatureOverride");
    AddDouble<IAnnotationCalloutElement, AnnotationCalloutElementDouble>(doubles, "IAnnotationCalloutElement");
    AddDouble<IAnnotationCallout, AnnotationCalloutDouble>(doubles, "IAnnotationCallout");
    AddDouble<IMaterialTexture, MaterialTextureDouble>(doubles, "IMaterialTexture");
    AddDouble<IExtensionGeometry, ExtensionGeometryDouble>(doubles, "IExtensionGeometry");
    AddDouble<IPointCloud, PointCloudDouble>(doubles, "IPointCloud");
    AddDouble<ILod, LodDouble>(doubles, "ILod");
    AddDouble<IPolygonMesh, PolygonMeshDouble>(doubles, "IPolygonMesh");
    AddDouble<ICoordSys, CoordSysDouble>(doubles, "ICoordSys");
    AddDouble<IWorkPlane, WorkPlaneDouble>(doubles, "IWorkPlane");
    AddDouble<IWorkAxis, WorkAxisDouble>(doubles, "IWorkAxis");
    AddDouble<IWorkPoint, WorkPointDouble>(doubles, "IWorkPoint");
    AddDouble<ISketch, SketchDouble>(doubles, "ISketch");
    AddDouble<ICurve, CurveDouble>(doubles, "ICurve");
    AddDouble<IPoint, PointDouble>(doubles, "IPoint");
    AddDouble<IRenderStyle, RenderStyleDouble>(doubles, "IRenderStyle");
    AddDouble<IGroup, GroupDouble>(doubles, "IGroup");
    AddDouble<IInstance, InstanceDouble>(doubles, "IInstance");
    AddDouble<IAssembly, AssemblyDouble>(doubles, "IAssembly");
    AddDouble<IFile, FileDouble>(doubles, "IFile");
    AddDouble<IPart, PartDouble>(doubles, "IPart");
    AddDouble<IGeometricSet, GeometricSetDouble>(doubles, "IGeometricSet");
    AddDouble<ILayer, LayerDouble>(doubles, "ILayer");
    AddDouble<IBrep, BrepDouble>(doubles, "IBrep");
    return doubles;
}

}  // namespace Zel::test
