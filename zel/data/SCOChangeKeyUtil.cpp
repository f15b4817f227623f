/*
 * Builds change-key text for scene objects such as meshes, work planes, cameras, views and
 * callouts by adding to a key the caller owns. The public functions leave the key untouched when
 * the object is null. Meshes and work planes start with the common geometry text, which itself
 * starts with label, units and transform, and then add their own values. The order of the appends
 * is part of the result, so moving one changes the keys of unchanged objects. Optional values are
 * written only when their getter answers specified, except for units, which leave a placeholder.
 */
#include "zel/data/SCOChangeKeyUtil.h"

#include <cstdint>
#include <set>
#include <string>

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/KeyText.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/Plane.h"
#include "zel/geometry/Polygon.h"
#include "zel/model/IAnnotationCallout.h"
#include "zel/model/IAnnotationCalloutElement.h"
#include "zel/model/ICamera.h"
#include "zel/model/IGeometry.h"
#include "zel/model/IView.h"
#include "zel/model/IWorkPlane.h"

namespace Zel {

namespace {

// Keys are stored and compared across machines: the label is lowered by the
// fixed rule of the "C" locale (A to Z only), never by the host's locale,
// which could map other letters and change every key.
void AppendLabel(const IObject& object, UTF8String& key)
{
    const UTF16String label = object.Label();
    // The lowering works on a copy, built with the explicit length rather than up to a terminator.
    std::u16string lowered(label.Value(), label.Length());
    for (char16_t& unit : lowered) {
        if (unit >= u'A' && unit <= u'Z') {
            // Arithmetic on char16_t is done in int, hence the cast. For example u'D' - u'A' is 3,
            // and u'a' + 3 is u'd'. "Wall Ä" becomes "wall Ä", so labels that differ only in the
            // case of A to Z give the same text.
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    ChangeKeyUtil::dump_description(key, "Label");
    ChangeKeyUtil::Append(key, UTF16String(lowered.data(), lowered.size()));
}

// Appends the double when its getter answers specified.
template <class Getter>
void AppendIfSpecified(UTF8String& key, Getter getter)
{
    double value = 0.0;
    // The initial 0.0 never reaches the key by itself: an unspecified value adds no text at all.
    if (getter(value) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::Append(key, value);
    }
}

// The child count, then the ids of every child in byte order, each once.
template <class Parent>
void AppendSortedChildIds(const Parent& parent, UTF8String& key)
{
    ChangeKeyUtil::dump_description(key, "ChildCount");
    ChangeKeyUtil::Append(key, parent.ChildCount());
    // The set makes the text independent of the order in which children are stored. The count
    // above still includes repeats: children "b", "a", "b" give 3, then "a" and "b".
    std::set<UTF8String> ids;
    for (uint64_t i = 0; i < parent.ChildCount(); ++i) {
        ids.insert(parent.ChildAt(i).Id());
    }
    ChangeKeyUtil::dump_description(key, "ChildIds");
    for (const UTF8String& id : ids) {
        ChangeKeyUtil::Append(key, id);
    }
}

void AppendPlane(const Plane& plane, UTF8String& key)
{
    ChangeKeyUtil::Append(key, plane.Origin());
    ChangeKeyUtil::Append(key, plane.Normal());
    UnitVector reference;
    // Origin and normal are always written, the reference direction only when the plane has one.
    if (plane.ReferenceDirection(reference) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::Append(key, reference);
    }
}

// The unit's number, signed, as the camera and view texts write it.
void AppendUnitNumber(UTF8String& key, UnitTypeEnum unit)
{
    // The cast selects the signed integer form of Append, while CreateUnitChangeKey passes the
    // enum value itself.
    ChangeKeyUtil::Append(key, static_cast<int32_t>(unit));
}

}  // namespace

void SCOChangeKeyUtil::CreateObjectChangeKey(const IObject* object, UTF8String& key)
{
    if (object != nullptr) {
        AppendLabel(*object, key);
    }
}

void SCOChangeKeyUtil::CreateUnitChangeKey(const IUnit* unit, UTF8String& key)
{
    if (unit == nullptr) {
        return;
    }
    using Getter = IsValueSpecifiedEnum (IUnit::*)(UnitTypeEnum&) const;
    // The table fixes the order of the values, and the three descriptions below follow the same
    // order. A new unit needs an entry in both places.
    static constexpr Getter kGetters[] = {&IUnit::LengthUnit, &IUnit::DisplayAngleUnit, &IUnit::DisplayLengthUnit};
    ChangeKeyUtil::dump_description(key, "LengthUnit");
    ChangeKeyUtil::dump_description(key, "DisplayAngleUnit");
    ChangeKeyUtil::dump_description(key, "DisplayLengthUnit");
    for (const Getter getter : kGetters) {
        UnitTypeEnum value{};
        if ((unit->*getter)(value) == kIsValueSpecified_Yes) {
            ChangeKeyUtil::Append(key, value);
        } else {
            // The placeholder keeps each unit in its position. If only the display length unit is
            // specified, the text is placeholder, placeholder, unit; without placeholders it would
            // look the same as a lone length unit.
            ChangeKeyUtil::Append(key, ChangeKeyUtil::s_placeholder);
        }
    }
}

void SCOChangeKeyUtil::CreateTransformableChangeKey(const ITransformable* object, UTF8String& key)
{
    if (object == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(key, "Transform");
    // A null matrix means there is no transform to write, and only the description call is made.
    if (const Matrix3d* transform = object->Transform()) {
        ChangeKeyUtil::Append(key, *transform);
    }
}

void SCOChangeKeyUtil::CreateVisibilityChangeKey(const IVisible* object, UTF8String& key)
{
    if (object == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(key, "Visibility");
    ChangeKeyUtil::Append(key, object->IsVisible());
}

void SCOChangeKeyUtil::CreateGeometryChangeKey(const IGeometry* geometry, UTF8String& key)
{
    if (geometry == nullptr) {
        return;
    }
    // The same pointer serves as object, unit holder and transformable. Mesh and work plane keys
    // begin with everything written here, so a change in this function changes their keys too.
    AppendLabel(*geometry, key);
    CreateUnitChangeKey(geometry, key);
    CreateTransformableChangeKey(geometry, key);
    ChangeKeyUtil::dump_description(key, "AngularTolerance");
    ChangeKeyUtil::Append(key, geometry->AngularTolerance());
    ChangeKeyUtil::dump_description(key, "LinearTolerance");
    ChangeKeyUtil::Append(key, geometry->LinearTolerance());
    ChangeKeyUtil::dump_description(key, "ParamTolerance");
    ChangeKeyUtil::Append(key, geometry->ParamTolerance());
    ChangeKeyUtil::dump_description(key, "IsVisible");
    ChangeKeyUtil::Append(key, geometry->IsVisible());
    ChangeKeyUtil::dump_description(key, "IsNetVisible");
    ChangeKeyUtil::Append(key, geometry->IsNetVisible());
    ChangeKeyUtil::dump_description(key, "Styles");
    ChangeKeyUtil::Append(key, geometry->Styles());
}

void SCOChangeKeyUtil::CreatePolygonMeshChangeKey(const IPolygonMesh* mesh, UTF8String& key)
{
    if (mesh == nullptr) {
        return;
    }
    // This must come before the batching writer is created, because it appends to the key directly
    // and the two ways of writing should not be interleaved.
    CreateGeometryChangeKey(mesh, key);

    // A mesh may hold millions of values: they go through the batching writer.
    internal::KeyText text(key);
    // A single triangle with corners 0, 1, 2 writes 3, nine coordinates, 1, and then 0, 1, 2.
    text.Unsigned(mesh->VertexCount());
    for (uint32_t i = 0; i < mesh->VertexCount(); ++i) {
        const PolygonVertex vertex = mesh->VertexAt(i);
        text.Doubles(vertex.x, vertex.y, vertex.z);
    }
    // This is the mesh's full polygon count, including polygons that the loop skips because they
    // cannot be read or have no index array.
    text.Unsigned(mesh->PolygonCount());
    for (uint32_t i = 0; i < mesh->PolygonCount(); ++i) {
        // Reset on each pass, so a getter that writes nothing cannot leave the previous polygon in
        // use.
        IPolygon* polygon = nullptr;
        if (mesh->PolygonAt(i, polygon) != kIsValueSpecified_Yes || polygon == nullptr) {
            continue;
        }
        const uint32_t* corners = polygon->VertexIndices();
        if (corners == nullptr) {
            continue;
        }
        for (uint32_t corner = 0; corner < polygon->VertexCount(); ++corner) {
            text.Unsigned(corners[corner]);
        }
    }
    // Hands over what the writer still holds. Any direct append to the key added later belongs
    // after this call.
    text.Flush();
}

void SCOChangeKeyUtil::CreateWorkPlaneChangeKey(const IWorkPlane* plane, UTF8String& key)
{
    if (plane == nullptr) {
        return;
    }
    CreateGeometryChangeKey(plane, key);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // The answer is not tested: a getter that writes nothing leaves 0, 0, 0, and three numbers are
    // written either way.
    plane->Origin(x, y, z);
    ChangeKeyUtil::Append(key, x, y, z);

    // The starting value is the Z axis, so a plane whose getter writes no normal is keyed as 0, 0,
    // 1 rather than as a zero vector.
    x = 0.0;
    y = 0.0;
    z = 1.0;
    plane->NormalVector(x, y, z);
    ChangeKeyUtil::Append(key, x, y, z);

    // Clears the normal's numbers out of the reused variables before the reference direction is
    // asked for.
    x = y = z = 0.0;
    if (plane->Reference(x, y, z) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::Append(key, x, y, z);
    }

    double range[6] = {};
    if (plane->DisplayRange(range[0], range[1], range[2], range[3], range[4], range[5]) == kIsValueSpecified_Yes) {
        // The six range values are written as two groups of three, in the order the getter takes
        // them.
        ChangeKeyUtil::Append(key, range[0], range[1], range[2]);
        ChangeKeyUtil::Append(key, range[3], range[4], range[5]);
    }
}

void SCOChangeKeyUtil::CreateCameraChangeKey(const ICamera* camera, UTF8String& key)
{
    if (camera == nullptr) {
        return;
    }
    AppendLabel(*camera, key);
    ChangeKeyUtil::Append(key, camera->CameraType());
    UnitTypeEnum unit{};
    if (camera->LengthUnit(unit) == kIsValueSpecified_Yes) {
        AppendUnitNumber(key, unit);
    }
    ChangeKeyUtil::Append(key, camera->EyePosition());
    ChangeKeyUtil::Append(key, camera->ViewDirection());
    ChangeKeyUtil::Append(key, camera->UpDirection());
    // The lambdas bind the camera so that each getter fits AppendIfSpecified, which skips the
    // unspecified ones.
    AppendIfSpecified(key, [camera](double& v) { return camera->DistanceToViewPlane(v); });
    AppendIfSpecified(key, [camera](double& v) { return camera->ViewWindowAspectRatio(v); });
    AppendIfSpecified(key, [camera](double& v) { return camera->ViewAngle(v); });
    AppendIfSpecified(key, [camera](double& v) { return camera->ViewWindowHeightForParallelCamera(v); });
    bool depthField = false;
    if (camera->IsDepthFieldDefined(depthField) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::Append(key, depthField);
    }
    // One plane for both: what the near plane wrote stays where the far plane
    // writes less.
    Plane plane;
    if (camera->NearPlane(plane) == kIsValueSpecified_Yes) {
        AppendPlane(plane, key);
    }
    // If there is no far plane, the variable may still hold the near plane, but this test keeps it
    // from being written a second time.
    if (camera->FarPlane(plane) == kIsValueSpecified_Yes) {
        AppendPlane(plane, key);
    }
}

void SCOChangeKeyUtil::CreateViewChangeKey(const IView* view, UTF8String& key)
{
    if (view == nullptr) {
        return;
    }
    AppendLabel(*view, key);
    ChangeKeyUtil::dump_description(key, "Visibility");
    ChangeKeyUtil::Append(key, view->IsVisible());
    ChangeKeyUtil::dump_description(key, "IsActive");
    ChangeKeyUtil::Append(key, view->IsActive());
    ChangeKeyUtil::Append(key, view->MemberCount());
    // Each member writes four values together: member, visibility, transform, style. Two members
    // give 2, the four values of index 0, then those of index 1. Unlike child ids, members are not
    // sorted, so their order affects the key.
    for (uint64_t i = 0; i < view->MemberCount(); ++i) {
        ChangeKeyUtil::dump_description(key, "Member");
        ChangeKeyUtil::Append(key, view->MemberAt(i));
        ChangeKeyUtil::Append(key, view->IsVisibleAt(i));
        ChangeKeyUtil::Append(key, view->TransformAt(i));
        ChangeKeyUtil::Append(key, view->StyleAt(i));
    }
    ChangeKeyUtil::dump_description(key, "Cameras");
    ChangeKeyUtil::Append(key, view->Cameras());
    UnitTypeEnum unit{};
    // Here the description is inside the test, so a view without a member transform unit ends with
    // its cameras.
    if (view->MemberTransformUnit(unit) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::dump_description(key, "MemberTransformUnit");
        AppendUnitNumber(key, unit);
    }
}

void SCOChangeKeyUtil::CreateAnnotationCalloutChangeKey(const IAnnotationCallout* callout, const IdSet& ids,
                                                        UTF8String& key, SnapshotVersionEnum version)
{
    if (callout == nullptr) {
        return;
    }
    AppendLabel(*callout, key);
    ChangeKeyUtil::dump_description(key, "Visibility");
    ChangeKeyUtil::Append(key, callout->IsVisible());
    UTF8String plane;
    // A plane that is specified but empty is treated like an unspecified one.
    if (callout->AnnotationPlane(plane) == kIsValueSpecified_Yes && !plane.IsEmpty()) {
        ChangeKeyUtil::dump_description(key, "AnnotationcalloutPlane");
        ChangeKeyUtil::Append(key, plane);
    }
    AppendSortedChildIds(*callout, key);
    // The ids and the version are used only for this last part; the text before it does not depend
    // on them.
    AppendExtensionDataToChangekey(callout, ids, key, version);
}

void SCOChangeKeyUtil::CreateAnnotationCalloutElemChangeKey(const IAnnotationCalloutElement* element,
                                                            UTF8String& key)
{
    if (element == nullptr) {
        return;
    }
    AppendLabel(*element, key);
    // Children are handled as in a callout, but an element's key has no visibility, plane or
    // extension data.
    AppendSortedChildIds(*element, key);
    ChangeKeyUtil::dump_description(key, "Styles");
    ChangeKeyUtil::Append(key, element->Styles());
}

void SCOChangeKeyUtil::AppendExtensionDataToChangekey(const IObject* object, const IdSet& ids, UTF8String& key,
                                                      SnapshotVersionEnum version)
{
    if (object == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(key, "ExtensionData");
    // The same-named function in ChangeKeyUtil does the writing; this wrapper adds the null test
    // and the description, and passes ids and version on unchanged.
    ChangeKeyUtil::AppendExtensionDataToChangekey(object, ids, key, version);
}

}  // namespace Zel
