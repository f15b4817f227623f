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
// unless set; counts are 0 and child lists empty unless children are added;
// visibility that a kind leaves pure is true unless set; transforms that a
// kind leaves pure are null (identity) unless set; data pointers (a body's
// topology, a curve's geometry) are null unless set (the double owns neither
// matrices nor data); a point sits at the origin; an instance places the
// object with the empty id unless set; a camera looks from the origin along -z
// with +y up; a view is inactive; work features sit at the origin, a work
// plane's normal is +z and its reference is not specified unless set.
// Keyframe transform data answers the library's defaults (not specified)
// until its rotation order, pivots or frame are set.
//
// When an object kind gains pure operations, its double here gains them too,
// so that no test has to.
//
// MakeOneDoublePerKind lists one double of each of the 31 kinds in the order
// of ObjectVisitor's overloads, each with the address of the object as its
// kind's interface (what Visit receives).
//
// Beside the object kinds, one double each of the interfaces that tests need
// and cannot make directly: IText, IFacetedBrep, the keyframe data, the
// material data, the light shapes with pure operations, the render-style
// specialisations (an AEC style with the curve-style mix-in among them) and
// the decal texture.
//
// Styles and materials of instances, components, callout elements and
// materials, and a material's data, are the library's answers until a test
// sets them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "zel/core/Color.h"
#include "zel/core/IdSet.h"
#include "zel/core/internal/OptionalAnswer.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/MathUtil.h"
#include "zel/geometry/UnitTypeEnum.h"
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
#include "zel/model/IFacetedBrep.h"
#include "zel/model/IFile.h"
#include "zel/model/IGenericObject.h"
#include "zel/model/IGeometricSet.h"
#include "zel/model/IGroup.h"
#include "zel/model/IInstance.h"
#include "zel/model/IKeyframeTypeData.h"
#include "zel/model/ILayer.h"
#include "zel/model/ILight.h"
#include "zel/model/ILightShapeData.h"
#include "zel/model/ILod.h"
#include "zel/model/IMaterial.h"
#include "zel/model/IMaterialData.h"
#include "zel/model/IMaterialTexture.h"
#include "zel/model/IObject.h"
#include "zel/model/IPart.h"
#include "zel/model/IPoint.h"
#include "zel/model/IPointCloud.h"
#include "zel/model/IRenderStyle.h"
#include "zel/model/ISketch.h"
#include "zel/model/ISubdivMesh.h"
#include "zel/model/IText.h"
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

// Any double of an IUnit kind, answering millimetres from LengthUnit (and
// keeping every other unit default).
template <class Double>
class MillimetreLengthUnit : public Double {
public:
    using Double::Double;
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override
    {
        unit = kUnitType_Millimeter;
        return kIsValueSpecified_Yes;
    }
};

// Domain data that a test sets (not owned); the library's answer (null)
// until it does.
template <class Base>
class WithDomainData : public Base {
public:
    using Base::Base;
    const IDomainData* DomainData() const override { return m_data ? m_data : Base::DomainData(); }
    void SetDomainData(const IDomainData* data) { m_data = data; }

private:
    const IDomainData* m_data = nullptr;
};

// Styles and materials that a test sets; the library's answer (an empty
// set) until it does.
template <class Base>
class WithStyles : public Base {
public:
    using Base::Base;
    IdSet Styles() const override { return m_styles ? *m_styles : Base::Styles(); }
    void SetStyles(const IdSet& styles) { m_styles = styles; }

private:
    std::optional<IdSet> m_styles;
};

template <class Base>
class WithMaterials : public Base {
public:
    using Base::Base;
    IdSet Materials() const override { return m_materials ? *m_materials : Base::Materials(); }
    void SetMaterials(const IdSet& materials) { m_materials = materials; }

private:
    std::optional<IdSet> m_materials;
};

// Visibility that a test sets; true until it does, for the kinds that leave
// it pure.
template <class Base>
class WithVisibility : public Base {
public:
    using Base::Base;
    bool IsVisible() const override { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    bool m_visible = true;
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

class AssemblyFeatureOverrideDouble : public WithVisibility<ObjectDouble<IAssemblyFeatureOverride>> {
public:
    using WithVisibility::WithVisibility;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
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

class LayerDouble : public WithVisibility<ObjectDouble<ILayer>> {
public:
    using WithVisibility::WithVisibility;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

// Children of the typed id Child, listed in the order they are added.
template <class Kind, class Child>
class ParentDouble : public ObjectDouble<Kind> {
public:
    using ObjectDouble<Kind>::ObjectDouble;

    void AddChild(const Child& child) { m_children.push_back(child); }

protected:
    uint64_t Count() const { return m_children.size(); }
    Child At(uint64_t index) const { return m_children.at(index); }

private:
    std::vector<Child> m_children;
};

class FileDouble : public ParentDouble<IFile, FileChildId> {
public:
    using ParentDouble::ParentDouble;
    void Reserved1() override {}
    uint64_t ChildCount() override { return Count(); }
    FileChildId ChildAt(uint64_t index) override { return At(index); }
};

class InstanceDouble : public WithMaterials<WithStyles<ObjectDouble<IInstance>>> {
public:
    using WithMaterials::WithMaterials;
    const Matrix3d* Transform() const override { return m_transform; }
    InstanceChildId InstanceChild() override { return m_child ? *m_child : InstanceChildId(&Unnamed()); }
    // The double does not own the matrix.
    void SetTransform(const Matrix3d* transform) { m_transform = transform; }
    void SetChild(const InstanceChildId& child) { m_child = child; }

private:
    static const FileDouble& Unnamed()
    {
        static const FileDouble file;
        return file;
    }

    const Matrix3d* m_transform = nullptr;
    std::optional<InstanceChildId> m_child;
};

class AssemblyDouble : public WithMaterials<WithStyles<ObjectDouble<IAssembly>>> {
public:
    using WithMaterials::WithMaterials;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

class PartDouble : public WithMaterials<WithStyles<ObjectDouble<IPart>>> {
public:
    using WithMaterials::WithMaterials;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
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

// A settable body-data pointer, for the body kinds.
template <class Kind>
class BodyDouble : public GeometryDouble<Kind> {
public:
    using GeometryDouble<Kind>::GeometryDouble;
    IBodyData* BodyData() const override { return m_body; }
    void Reserved1() override {}
    // The double does not own the data.
    void SetBodyData(IBodyData* body) { m_body = body; }

private:
    IBodyData* m_body = nullptr;
};

class BrepDouble : public BodyDouble<IBrep> {
public:
    using BodyDouble::BodyDouble;
};

class PSBrepDouble : public BodyDouble<IPSBrep> {
public:
    using BodyDouble::BodyDouble;
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

// A faceted body with nothing in it: the mix-in's defaults.
class FacetedBrepDouble : public IFacetedBrep {
public:
    ~FacetedBrepDouble() override = default;
};

class CurveDouble : public GeometryDouble<ICurve> {
public:
    using GeometryDouble::GeometryDouble;
    ICurveData* CurveData() const override { return m_curve; }
    void Reserved1() override {}
    // The double does not own the data.
    void SetCurveData(ICurveData* curve) { m_curve = curve; }

private:
    ICurveData* m_curve = nullptr;
};

class PointDouble : public GeometryDouble<IPoint> {
public:
    using GeometryDouble::GeometryDouble;
    Zel::Position Position() const override { return m_position; }
    void Reserved1() override {}
    void Reserved2() override {}
    void SetPosition(const Zel::Position& position) { m_position = position; }

private:
    Zel::Position m_position;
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

// The neutral camera: from the origin along -z, +y up. Cameras of derived
// kinds (the section camera) start from the same answers.
template <class Kind>
class CameraDoubleOf : public ObjectDouble<Kind> {
public:
    using ObjectDouble<Kind>::ObjectDouble;
    int32_t CameraType() const override { return 0; }
    Position EyePosition() const override { return Position(); }
    UnitVector ViewDirection() const override { return UnitVector(0.0, 0.0, -1.0); }
    UnitVector UpDirection() const override { return UnitVector(0.0, 1.0, 0.0); }
};

using CameraDouble = CameraDoubleOf<ICamera>;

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

class AnnotationCalloutDouble : public WithVisibility<ParentDouble<IAnnotationCallout, AnnotationCalloutChildId>> {
public:
    using WithVisibility::WithVisibility;
    uint64_t ChildCount() const override { return Count(); }
    AnnotationCalloutChildId ChildAt(uint64_t index) const override { return At(index); }
};

class AnnotationCalloutElementDouble
    : public WithStyles<ParentDouble<IAnnotationCalloutElement, AnnotationCalloutElementChildId>> {
public:
    using WithStyles::WithStyles;
    uint64_t ChildCount() const override { return Count(); }
    AnnotationCalloutElementChildId ChildAt(uint64_t index) const override { return At(index); }
};

class TextDouble : public IText {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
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

// Keyframe data. The transform data answers 0 from RotationOrder, PivotData
// and the raw FrameDataAt until each is set; a set frame is the one frame of
// every index.
class KeyframeTransformDataDouble : public IKeyframeTransformData {
public:
    struct Frame {
        double time = 0.0;
        Vector scale{1.0, 1.0, 1.0};
        Vector rotation{0.0, 0.0, 0.0};
        Vector translation{0.0, 0.0, 0.0};
    };

    void Reserved1() override {}
    void Reserved2() override {}

    IsValueSpecifiedEnum FrameDataAt(uint32_t index, double& time, Vector& scale, Vector& rotation,
                                     Vector& translation) const override
    {
        if (!m_frame) {
            return IKeyframeTransformData::FrameDataAt(index, time, scale, rotation, translation);
        }
        time = m_frame->time;
        scale = m_frame->scale;
        rotation = m_frame->rotation;
        translation = m_frame->translation;
        return kIsValueSpecified_Yes;
    }
    using IKeyframeTransformData::FrameDataAt;

    IsValueSpecifiedEnum PivotData(Zel::Position& rotationPivot, Zel::Position& scalingPivot) const override
    {
        if (!m_pivots) {
            return IKeyframeTransformData::PivotData(rotationPivot, scalingPivot);
        }
        rotationPivot = m_pivots->first;
        scalingPivot = m_pivots->second;
        return kIsValueSpecified_Yes;
    }

    IsValueSpecifiedEnum RotationOrder(RotationOrderEnum& order) const override
    {
        return m_order ? internal::Answer(m_order, order) : IKeyframeTransformData::RotationOrder(order);
    }

    void SetFrame(const Frame& frame) { m_frame = frame; }
    void SetPivots(const Zel::Position& rotationPivot, const Zel::Position& scalingPivot)
    {
        m_pivots = std::make_pair(rotationPivot, scalingPivot);
    }
    void SetRotationOrder(int32_t order) { m_order = static_cast<RotationOrderEnum>(order); }

private:
    std::optional<Frame> m_frame;
    std::optional<std::pair<Zel::Position, Zel::Position>> m_pivots;
    std::optional<RotationOrderEnum> m_order;
};

class KeyframePolygonMeshDataDouble : public IKeyframePolygonMeshData {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

// A frame without vertices: the pure vertex queries answer through the
// library's bodies.
class KeyframePolygonMeshDataPerFrameDouble : public IKeyframePolygonMeshDataPerFrame {
public:
    uint32_t VertexCount() const override { return IKeyframePolygonMeshDataPerFrame::VertexCount(); }
    PolygonVertex VertexAt(uint32_t index) const override
    {
        return IKeyframePolygonMeshDataPerFrame::VertexAt(index);
    }
    void Reserved1() override {}
    void Reserved2() override {}
};

class RenderStyleDouble : public ObjectDouble<IRenderStyle> {
public:
    using ObjectDouble::ObjectDouble;
};

class VexoRenderStyleDouble : public ObjectDouble<IVexoRenderStyle> {
public:
    using ObjectDouble::ObjectDouble;
};

class AECRenderStyleDouble : public ObjectDouble<IAECRenderStyle> {
public:
    using ObjectDouble::ObjectDouble;
};

// An AEC style with a curve style: the mix-in's answers (0, an empty name)
// until a colour or name is set.
class CurveStyledAECRenderStyleDouble : public AECRenderStyleDouble, public RenderStyleCurveStyleMixin {
public:
    using AECRenderStyleDouble::AECRenderStyleDouble;
    IsValueSpecifiedEnum CurveStyleColorV(Color& color) const override
    {
        return m_color ? internal::Answer(m_color, color) : RenderStyleCurveStyleMixin::CurveStyleColorV(color);
    }
    UTF16String CurveStyleNameV() const override
    {
        return m_name ? *m_name : RenderStyleCurveStyleMixin::CurveStyleNameV();
    }
    void SetCurveStyle(const Color& color, const UTF16String& name)
    {
        m_color = color;
        m_name = name;
    }

private:
    std::optional<Color> m_color;
    std::optional<UTF16String> m_name;
};

class TinctureRenderStyleDouble : public ObjectDouble<ITinctureRenderStyle> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
};

class MaterialXRenderStyleDouble : public ObjectDouble<IMaterialXRenderStyle> {
public:
    using ObjectDouble::ObjectDouble;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

class MaterialTextureDouble : public ObjectDouble<IMaterialTexture> {
public:
    using ObjectDouble::ObjectDouble;
};

class DecalMaterialTextureDouble : public ObjectDouble<IDecalMaterialTexture> {
public:
    using ObjectDouble::ObjectDouble;
};

// The material data, once set, is answered with 1; the double does not own
// it.
class MaterialDouble : public WithStyles<ObjectDouble<IMaterial>> {
public:
    using WithStyles::WithStyles;
    IsValueSpecifiedEnum MaterialData(const IMaterialData*& data) const override
    {
        return m_data ? internal::Answer(m_data, data) : IMaterial::MaterialData(data);
    }
    void SetMaterialData(const IMaterialData* data) { m_data = data; }

private:
    std::optional<const IMaterialData*> m_data;
};

class LightDouble : public WithVisibility<ObjectDouble<ILight>> {
public:
    using WithVisibility::WithVisibility;
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    const Matrix3d* Transform() const override { return m_transform; }
    // The double does not own the matrix.
    void SetTransform(const Matrix3d* transform) { m_transform = transform; }

private:
    const Matrix3d* m_transform = nullptr;
};

// Material data. A member (piece, layer, profile) answers its name and the
// material id once set; a layer's thickness is 0.0 unless set. A set lists
// members it does not own.
template <class Kind>
class MaterialDataDouble : public Kind {
public:
    explicit MaterialDataDouble(UTF16String name = UTF16String()) : m_name(std::move(name)) {}
    UTF16String Name() const override { return m_name; }

private:
    UTF16String m_name;
};

template <class Kind>
class MaterialMemberDouble : public MaterialDataDouble<Kind> {
public:
    using MaterialDataDouble<Kind>::MaterialDataDouble;
    IsValueSpecifiedEnum Material(UTF8String& materialId) const override
    {
        return m_material ? internal::Answer(m_material, materialId) : Kind::Material(materialId);
    }
    void SetMaterial(const UTF8String& materialId) { m_material = materialId; }

private:
    std::optional<UTF8String> m_material;
};

class MaterialPieceDataDouble : public MaterialMemberDouble<IMaterialPieceData> {
public:
    using MaterialMemberDouble::MaterialMemberDouble;
    void Reserved1() override {}
};

class MaterialLayerDataDouble : public MaterialMemberDouble<IMaterialLayerData> {
public:
    using MaterialMemberDouble::MaterialMemberDouble;
    double LayerThickness() const override { return m_thickness; }
    void SetLayerThickness(double thickness) { m_thickness = thickness; }

private:
    double m_thickness = 0.0;
};

class MaterialProfileDataDouble : public MaterialMemberDouble<IMaterialProfileData> {
public:
    using MaterialMemberDouble::MaterialMemberDouble;
    void Reserved1() override {}
};

template <class Kind, class Member>
class MaterialSetDouble : public MaterialDataDouble<Kind> {
public:
    using MaterialDataDouble<Kind>::MaterialDataDouble;
    uint64_t MaterialCount() const override { return m_members.size(); }
    const Member* MaterialAt(uint64_t index) const override
    {
        return index < m_members.size() ? m_members[index] : nullptr;
    }
    void AddMember(const Member* member) { m_members.push_back(member); }

private:
    std::vector<const Member*> m_members;
};

class MaterialPieceSetDataDouble : public MaterialSetDouble<IMaterialPieceSetData, IMaterialPieceData> {
public:
    using MaterialSetDouble::MaterialSetDouble;
};

class MaterialLayerSetDataDouble : public MaterialSetDouble<IMaterialLayerSetData, IMaterialLayerData> {
public:
    using MaterialSetDouble::MaterialSetDouble;
    double LayerTotalThickness() const override { return 0.0; }
};

class MaterialProfileSetDataDouble : public MaterialSetDouble<IMaterialProfileSetData, IMaterialProfileData> {
public:
    using MaterialSetDouble::MaterialSetDouble;
    void Reserved1() override {}
};

// Light shapes whose kinds leave operations pure; the dome and directional
// shapes have none and are made directly.
class DiskLightDataDouble : public IDiskLightData {
public:
    void Reserved1() override {}
    void Reserved2() override {}
};

class RectLightDataDouble : public IRectLightData {
public:
    void Reserved1() override {}
};

class SphereLightDataDouble : public ISphereLightData {
public:
    void Reserved1() override {}
    void Reserved2() override {}
};

// One double of a kind, with the kind's name ("IBrep"), the object's address
// as that kind's interface, and a dynamic_cast to the kind compiled here.
struct KindDouble {
    const char* kind;
    std::unique_ptr<IObject> object;
    const void* asKind;
    const void* (*castToKind)(IObject* object);
};

template <class Double>
using PlainDouble = Double;

// The 31 kinds in ObjectVisitor order, each double with id and label made
// from the kind's name ("IBrep", u"IBrep"). Wrap<Double> is the class made of
// each; a module wraps the doubles in classes of its own.
template <template <class> class Wrap = PlainDouble>
std::vector<KindDouble> MakeOneDoublePerKindAs();

std::vector<KindDouble> MakeOneDoublePerKind();

namespace detail {

template <class Kind>
const void* CastToKind(IObject* object)
{
    return dynamic_cast<Kind*>(object);
}

template <class Kind, class Double>
void AddDouble(std::vector<KindDouble>& doubles, const char* kind)
{
    const UTF8String name(kind);
    auto object = std::make_unique<Double>(name, UTF16String(name));
    const void* asKind = static_cast<Kind*>(object.get());
    doubles.push_back(KindDouble{kind, std::move(object), asKind, &CastToKind<Kind>});
}

}  // namespace detail

template <template <class> class Wrap>
std::vector<KindDouble> MakeOneDoublePerKindAs()
{
    using detail::AddDouble;
    std::vector<KindDouble> doubles;
    doubles.reserve(31);
    AddDouble<ILight, Wrap<LightDouble>>(doubles, "ILight");
    AddDouble<IMaterial, Wrap<MaterialDouble>>(doubles, "IMaterial");
    AddDouble<IGenericObject, Wrap<GenericObjectDouble>>(doubles, "IGenericObject");
    AddDouble<IConfig, Wrap<ConfigDouble>>(doubles, "IConfig");
    AddDouble<IView, Wrap<ViewDouble>>(doubles, "IView");
    AddDouble<ICamera, Wrap<CameraDouble>>(doubles, "ICamera");
    AddDouble<IAnimation, Wrap<AnimationDouble>>(doubles, "IAnimation");
    AddDouble<IAssemblyFeatureOverride, Wrap<AssemblyFeatureOverrideDouble>>(doubles, "IAssemblyFeatureOverride");
    AddDouble<IAnnotationCalloutElement, Wrap<AnnotationCalloutElementDouble>>(doubles, "IAnnotationCalloutElement");
    AddDouble<IAnnotationCallout, Wrap<AnnotationCalloutDouble>>(doubles, "IAnnotationCallout");
    AddDouble<IMaterialTexture, Wrap<MaterialTextureDouble>>(doubles, "IMaterialTexture");
    AddDouble<IExtensionGeometry, Wrap<ExtensionGeometryDouble>>(doubles, "IExtensionGeometry");
    AddDouble<IPointCloud, Wrap<PointCloudDouble>>(doubles, "IPointCloud");
    AddDouble<ILod, Wrap<LodDouble>>(doubles, "ILod");
    AddDouble<IPolygonMesh, Wrap<PolygonMeshDouble>>(doubles, "IPolygonMesh");
    AddDouble<ICoordSys, Wrap<CoordSysDouble>>(doubles, "ICoordSys");
    AddDouble<IWorkPlane, Wrap<WorkPlaneDouble>>(doubles, "IWorkPlane");
    AddDouble<IWorkAxis, Wrap<WorkAxisDouble>>(doubles, "IWorkAxis");
    AddDouble<IWorkPoint, Wrap<WorkPointDouble>>(doubles, "IWorkPoint");
    AddDouble<ISketch, Wrap<SketchDouble>>(doubles, "ISketch");
    AddDouble<ICurve, Wrap<CurveDouble>>(doubles, "ICurve");
    AddDouble<IPoint, Wrap<PointDouble>>(doubles, "IPoint");
    AddDouble<IRenderStyle, Wrap<RenderStyleDouble>>(doubles, "IRenderStyle");
    AddDouble<IGroup, Wrap<GroupDouble>>(doubles, "IGroup");
    AddDouble<IInstance, Wrap<InstanceDouble>>(doubles, "IInstance");
    AddDouble<IAssembly, Wrap<AssemblyDouble>>(doubles, "IAssembly");
    AddDouble<IFile, Wrap<FileDouble>>(doubles, "IFile");
    AddDouble<IPart, Wrap<PartDouble>>(doubles, "IPart");
    AddDouble<IGeometricSet, Wrap<GeometricSetDouble>>(doubles, "IGeometricSet");
    AddDouble<ILayer, Wrap<LayerDouble>>(doubles, "ILayer");
    AddDouble<IBrep, Wrap<BrepDouble>>(doubles, "IBrep");
    return doubles;
}

}  // namespace Zel::test
