// Test doubles of the object kinds: one minimal concrete class per kind (and
// per derived interface that tests need), shared by every test of the
// library. Each implements the pure operations of its kind with neutral
// answers and keeps every default of the library, so a test sees the
// library's own behaviour and overrides only what it examines:
//
//   BrepDouble body("body-1", u"Body 1");
//   body.AcceptVisitor(&visitor);            // Visit(IBrep*) once
//   body.SetId("body-2");
//
//   class MillimetreBody : public BrepDouble {   // a test's own answer
//       IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override { ... }
//   };
//
// Neutral answers: reserved operations do nothing; tolerances are the
// library's (MathUtil::kANGULARTOLERANCE, kLINEARTOLERANCE, kPARAMTOLERANCE)
// unless set; counts are 0 unless set; visibility that a kind leaves pure is
// true unless set; transforms that a kind leaves pure are null (identity)
// unless set (the double does not own the matrix); a camera looks from the
// origin along -z with +y up; a view is inactive; work features sit at the
// origin, a work plane's normal is +z and its reference is not specified
// unless set.
//
// When an object kind gains pure operations, its double here gains them too,
// so that no test has to.
//
// MakeOneDoublePerKind lists one double of each of the 31 kinds in the order
// of ObjectVisitor's overloads, each with the address of the object as its
// kind's interface (what Visit receives).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "zel/core/UTFString.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/MathUtil.h"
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
#include "zel/model/IObject.h"
#include "zel/model/IPart.h"
#include "zel/model/IPoint.h"
#include "zel/model/IPointCloud.h"
#include "zel/model/IRenderStyle.h"
#include "zel/model/ISketch.h"
#include "zel/model/ISubdivMesh.h"
#include "zel/model/IView.h"
#include "zel/model/IWorkAxis.h"
#include "zel/model/IWorkPlane.h"
#include "zel/model/IWorkPoint.h"

namespace Zel::test {

// Settable id and label, for every double.
template <class Kind>
class ObjectDouble : public Kind {
public:
    explicit ObjectDouble(UTF8String id = UTF8String(), UTF16String label = UTF16String())
        : m_id(std::move(id)), m_label(std::move(label))
    {
    }

    UTF8String Id() const override { return m_id; }
    UTF16String Label() const override { return m_label; }

    void SetId(const UTF8String& id) { m_id = id; }
    void SetLabel(const UTF16String& label) { m_label = label; }

private:
    UTF8String m_id;
    UTF16String m_label;
};

// Settable tolerances, for the geometric kinds.
template <class Kind>
class GeometryDouble : public ObjectDouble<Kind> {
public:
    using ObjectDouble<Kind>::ObjectDouble;

    double AngularTolerance() const override { return m_angular; }
    double LinearTolerance() const override { return m_linear; }
    double ParamTolerance() const override { return m_param; }

    void SetTolerances(double angular, double linear, double param)
    {
        m_angular = angular;
        m_linear = linear;
        m_param = param;
    }

private:
    double m_angular = MathUtil::kANGULARTOLERANCE;
    double m_linear = MathUtil::kLINEARTOLERANCE;
    double m_param = MathUtil::kPARAMTOLERANCE;
};

// A settable origin, for the work features.
template <class Kind>
class WorkFeatureDouble : public GeometryDouble<Kind> {
public:
    using GeometryDouble<Kind>::GeometryDouble;

    void Origin(double& x, double& y, double& z) const override
    {
        x = m_origin[0];
        y = m_origin[1];
        z = m_origin[2];
    }

    void SetOrigin(double x, double y, double z) { m_origin = {x, y, z}; }

private:
    std::array<double, 3> m_origin{0.0, 0.0, 0.0};
};

// Structural kinds.

class GenericObjectDouble : public ObjectDouble<IGenericObject> {
public:
    using ObjectDouble::ObjectDouble;
};

class ConfigDouble : public ObjectDouble<IConfig> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class PartConfigDouble : public ObjectDouble<IPartConfig> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

class AssemblyConfigDouble : public ObjectDouble<IAssemblyConfig> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

class AssemblyFeatureOverrideDouble : public ObjectDouble<IAssemblyFeatureOverride> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsVisible() const override { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    bool m_visible = true;
};

class LodDouble : public ObjectDouble<ILod> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
};

class GroupDouble : public ObjectDouble<IGroup> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class LayerDouble : public ObjectDouble<ILayer> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    bool IsVisible() const override { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    bool m_visible = true;
};

class InstanceDouble : public ObjectDouble<IInstance> {
public:
    using ObjectDouble::ObjectDouble;
    const Matrix3d* Transform() const override { return m_transform; }
    bool IsVisible() const override { return m_visible; }
    // The double does not own the matrix.
    void SetTransform(const Matrix3d* transform) { m_transform = transform; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    const Matrix3d* m_transform = nullptr;
    bool m_visible = true;
};

class AssemblyDouble : public ObjectDouble<IAssembly> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

class PartDouble : public ObjectDouble<IPart> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

class FileDouble : public ObjectDouble<IFile> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    uint64_t ChildCount() override { return m_childCount; }
    void SetChildCount(uint64_t count) { m_childCount = count; }

private:
    uint64_t m_childCount = 0;
};

class GeometricSetDouble : public GeometryDouble<IGeometricSet> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class ExtensionGeometryDouble : public GeometryDouble<IExtensionGeometry> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

// Geometry kinds.

class BrepDouble : public GeometryDouble<IBrep> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class PSBrepDouble : public GeometryDouble<IPSBrep> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
};

class CurveDouble : public GeometryDouble<ICurve> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class PointDouble : public GeometryDouble<IPoint> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

class PointCloudDouble : public GeometryDouble<IPointCloud> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class SketchDouble : public GeometryDouble<ISketch> {
public:
    using GeometryDouble::GeometryDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

// A mesh without vertices or polygons.
template <class Kind>
class MeshDouble : public GeometryDouble<Kind> {
public:
    using GeometryDouble<Kind>::GeometryDouble;

    uint32_t VertexCount() const override { return 0; }
    PolygonVertex VertexAt(uint32_t) const override { return PolygonVertex(); }
    uint32_t PolygonCount() const override { return 0; }
};

class PolygonMeshDouble : public MeshDouble<IPolygonMesh> {
public:
    using MeshDouble::MeshDouble;
};

class SubdivMeshDouble : public MeshDouble<ISubdivMesh> {
public:
    using MeshDouble::MeshDouble;
};

class WorkPointDouble : public WorkFeatureDouble<IWorkPoint> {
public:
    using WorkFeatureDouble::WorkFeatureDouble;
};

class WorkAxisDouble : public WorkFeatureDouble<IWorkAxis> {
public:
    using WorkFeatureDouble::WorkFeatureDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class CoordSysDouble : public WorkFeatureDouble<ICoordSys> {
public:
    using WorkFeatureDouble::WorkFeatureDouble;
    void Reserved1() override {}
    void Reserved2() override {}
};

class WorkPlaneDouble : public WorkFeatureDouble<IWorkPlane> {
public:
    using WorkFeatureDouble::WorkFeatureDouble;

    void NormalVector(double& x, double& y, double& z) const override
    {
        x = m_normal[0];
        y = m_normal[1];
        z = m_normal[2];
    }

    // The library's default (0, outputs untouched) until SetReference.
    IsValueSpecifiedEnum Reference(double& x, double& y, double& z) const override
    {
        if (!m_reference) {
            return IWorkPlane::Reference(x, y, z);
        }
        x = (*m_reference)[0];
        y = (*m_reference)[1];
        z = (*m_reference)[2];
        return kIsValueSpecified_Yes;
    }

    void SetNormal(double x, double y, double z) { m_normal = {x, y, z}; }
    void SetReference(double x, double y, double z) { m_reference = std::array<double, 3>{x, y, z}; }

private:
    std::array<double, 3> m_normal{0.0, 0.0, 1.0};
    std::optional<std::array<double, 3>> m_reference;
};

// Cameras, views and annotations.

class CameraDouble : public ObjectDouble<ICamera> {
public:
    using ObjectDouble::ObjectDouble;
    int32_t CameraType() const override { return 0; }
    Position EyePosition() const override { return Position(); }
    UnitVector ViewDirection() const override { return UnitVector(0.0, 0.0, -1.0); }
    UnitVector UpDirection() const override { return UnitVector(0.0, 1.0, 0.0); }
};

class ViewDouble : public ObjectDouble<IView> {
public:
    using ObjectDouble::ObjectDouble;
    bool IsActive() const override { return false; }
    uint64_t MemberCount() const override { return 0; }
    IdSet MemberAt(uint64_t) const override { return IdSet(); }
};

class ViewWithFlatToScreenDouble : public ObjectDouble<IViewWithFlatToScreen> {
public:
    using ObjectDouble::ObjectDouble;
    bool IsActive() const override { return false; }
    uint64_t MemberCount() const override { return 0; }
    IdSet MemberAt(uint64_t) const override { return IdSet(); }
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

class AnnotationCalloutDouble : public ObjectDouble<IAnnotationCallout> {
public:
    using ObjectDouble::ObjectDouble;
    uint64_t ChildCount() const override { return 0; }
    bool IsVisible() const override { return true; }
};

class AnnotationCalloutElementDouble : public ObjectDouble<IAnnotationCalloutElement> {
public:
    using ObjectDouble::ObjectDouble;
    uint64_t ChildCount() const override { return 0; }
};

// Animation, appearance, materials and lights.

class AnimationDouble : public ObjectDouble<IAnimation> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

class KeyframeAnimationDouble : public ObjectDouble<IKeyframeAnimation> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

class RenderStyleDouble : public ObjectDouble<IRenderStyle> {
public:
    using ObjectDouble::ObjectDouble;
};

class MaterialTextureDouble : public ObjectDouble<IMaterialTexture> {
public:
    using ObjectDouble::ObjectDouble;
};

class MaterialDouble : public ObjectDouble<IMaterial> {
public:
    using ObjectDouble::ObjectDouble;
};

class LightDouble : public ObjectDouble<ILight> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    bool IsVisible() const override { return m_visible; }
    const Matrix3d* Transform() const override { return m_transform; }
    void SetVisible(bool visible) { m_visible = visible; }
    // The double does not own the matrix.
    void SetTransform(const Matrix3d* transform) { m_transform = transform; }

private:
    bool m_visible = true;
    const Matrix3d* m_transform = nullptr;
};

// One double of a kind, with the kind's name ("IBrep") and the object's
// address as that kind's interface.
struct KindDouble {
    const char* kind;
    std::unique_ptr<IObject> object;
    const void* asKind;
};

// The 31 kinds in ObjectVisitor order, each double with id and label made
// from the kind's name ("IBrep", u"IBrep").
std::vector<KindDouble> MakeOneDoublePerKind();

}  // namespace Zel::test
