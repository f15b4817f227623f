// Change-key texts of the scene objects that carry no geometry data of their
// own: cameras, views, work planes, polygon meshes, annotation callouts and
// their elements, and the label, unit, transform and visibility that every
// kind shares. A producer builds the text and digests it for
// IObject::ChangeKey:
//
//   UTF8String key;
//   SCOChangeKeyUtil::CreateCameraChangeKey(camera, key);
//   ChangeKeyUtil::ToSHA1(key);
//
// Each builder appends to key, in a fixed order, through the text forms of
// ChangeKeyUtil (a bare concatenation, "#" for a unit that is not
// specified), and appends nothing at all for a null object. Labels are
// lower-cased first, so "Wall" and "WALL" give the same text. What each text
// holds:
// - geometry: label, the three units, the transform (only when there is
//   one), the angular, linear and parameter tolerances, visibility, net
//   visibility and the style ids (net styles and materials are left out);
// - polygon mesh: the geometry text, the vertex count and every vertex, the
//   polygon count and the corner indices of each polygon that can be read
//   (normals, texture coordinates, styles and segments are left out);
// - work plane: the geometry text, origin, normal (both written even when
//   the getters leave them at 0,0,0 and 0,0,1), then the reference and the
//   display range when specified;
// - camera: label, camera type, the length unit when specified, eye, view
//   and up directions, the view-plane distance, aspect ratio, view angle,
//   parallel window height and depth-field flag each when specified, and the
//   near and far planes when specified;
// - view: label, visibility, whether active, the member count and each
//   member's path, visibility, transform and styles, the camera ids, and the
//   member transform unit when specified;
// - annotation callout: label, visibility, the plane id when there is one,
//   the child count, the child ids sorted and without repeats, and the
//   extension-data keys of the type ids given;
// - callout element: label, the child count, the sorted child ids, styles.
//
// The version only reaches the extension-data keys. No state: any number of
// threads may build keys at once, each its own.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IAnnotationCallout;
class IAnnotationCalloutElement;
class ICamera;
class IGeometry;
class IObject;
class IPolygonMesh;
class ITransformable;
class IUnit;
class IView;
class IVisible;
class IWorkPlane;

class ZEL_API SCOChangeKeyUtil {
public:
    SCOChangeKeyUtil() = delete;

    // The lower-cased label.
    static void CreateObjectChangeKey(const IObject* object, UTF8String& key);
    // Length, display angle and display length unit, each "#" when not
    // specified.
    static void CreateUnitChangeKey(const IUnit* unit, UTF8String& key);
    // The 16 elements of the transform; nothing when there is none.
    static void CreateTransformableChangeKey(const ITransformable* object, UTF8String& key);
    static void CreateVisibilityChangeKey(const IVisible* object, UTF8String& key);
    static void CreateGeometryChangeKey(const IGeometry* geometry, UTF8String& key);
    static void CreatePolygonMeshChangeKey(const IPolygonMesh* mesh, UTF8String& key);
    static void CreateWorkPlaneChangeKey(const IWorkPlane* plane, UTF8String& key);
    static void CreateCameraChangeKey(const ICamera* camera, UTF8String& key);
    static void CreateViewChangeKey(const IView* view, UTF8String& key);
    // ids are the extension-data type ids whose keys go into the text.
    static void CreateAnnotationCalloutChangeKey(const IAnnotationCallout* callout, const IdSet& ids,
                                                 UTF8String& key, SnapshotVersionEnum version);
    static void CreateAnnotationCalloutElemChangeKey(const IAnnotationCalloutElement* element, UTF8String& key);
    // What ChangeKeyUtil::AppendExtensionDataToChangekey appends.
    static void AppendExtensionDataToChangekey(const IObject* object, const IdSet& ids, UTF8String& key,
                                               SnapshotVersionEnum version);
};

}  // namespace Zel
