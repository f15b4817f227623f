// The storage behind the library's polygon meshes: the whole content of a
// mesh in one record, with the members that fill it and the answers to every
// query of IPolygonMesh. PolygonMesh and PolygonMeshWithSrcBrepInfo keep one
// and forward to it; a plug-in's own mesh class may do the same:
//
//   class MyMesh : public IPolygonMesh {
//       uint32_t VertexCount() const override { return m_storage.VertexCount(); }
//       ...
//       PolygonMeshSharedInterface m_storage{"mesh-1", u"Mesh 1"};
//   };
//
// Ownership: the storage owns the polygons and texture-vertex sets handed to
// AddIPolygon and AddTextureVertexSet, and the transform it holds; it ends
// them with itself. Pointers it hands out stay its own.
//
// Polygon styles are interned: each distinct style list is kept once, in
// order of first use, and each polygon records the position of its list
// (4294967295 for a polygon without one, which only copies have). Finding a
// list scans the table, so adding a polygon costs time in proportion to the
// number of distinct lists seen so far.
//
// Copying from another mesh (the constructor taking a source) reads the
// source through its interface and carries over the label, the units, the
// visibility, the transform, vertices, normals, texture-vertex sets (their
// vertices only: names and materials stay behind), clones of the polygons,
// the mesh type and orientation, the level-of-detail id, the face and edge
// segments, the vertex styles and, when asked, the polygon styles. It leaves
// out the source's id (the given one is used), materials, keyframe animation
// channels, single-sidedness, extension data, face-segment boundary infos,
// IsGraphicPMI_ex and DisplayAngleUnit: each keeps its default. Along the way:
// - a texture vertex that the source does not specify is kept as (0, 0[, 0]),
//   so that the texture indices of the polygons still find their coordinates;
//   a null set, and a set without vertices, are left out;
// - a polygon that the source does not hand out is left out, and so is its
//   style entry, so that the copied polygons keep their own styles; when the
//   source answers no style table, no style indices are copied either;
// - a source that hands out a null polygon, or a polygon whose Clone answers
//   null, stops the copy with GeneralException rather than lose the polygon;
// - an exception from the source passes to the caller, and whatever was
//   built by then is released.
//
// No locks: one thread at a time builds or reads a mesh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IdSetSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/MeshVertices.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class EdgeSegmentInfo;
class ExtensionDataContent;
class FaceSegmentBoundaryInfo;
class FaceSegmentInfo;
class IPolygon;
class ITextureVertexSet;
class Matrix3d;

namespace internal {
struct PolygonMeshRecordAccess;
}

class ZEL_API PolygonMeshSharedInterface {
public:
    // An empty mesh: no unit, visible, no transform.
    PolygonMeshSharedInterface(const UTF8String& id, const UTF16String& label);
    // A copy of source (see above) under the given id; a null source gives an
    // empty mesh with an empty label.
    PolygonMeshSharedInterface(const IPolygonMesh* source, const UTF8String& id, bool copyPolygonStyles);
    ~PolygonMeshSharedInterface();

    PolygonMeshSharedInterface(const PolygonMeshSharedInterface&) = delete;
    PolygonMeshSharedInterface& operator=(const PolygonMeshSharedInterface&) = delete;

    // Building. Nothing can be removed once added.
    void AddVertex(const PolygonVertex& vertex);
    void AddNormal(const Normal& normal);
    // Takes the set (null is kept as an empty place).
    void AddTextureVertexSet(ITextureVertexSet* set);
    // Takes the polygon and records its style list. A null polygon throws
    // GeneralException and leaves the mesh as it was; should anything else
    // fail, the polygon is ended here, since it was handed over.
    void AddIPolygon(const IPolygon* polygon, const IdSet& styles);
    void AddFaceSegment(const FaceSegmentInfo& segment);
    void AddEdgeSegment(const EdgeSegmentInfo& segment);
    void AddFaceSegmentBoundaryInfo(const FaceSegmentBoundaryInfo& info);
    void ReserveVertexVector(size_t n);
    void ReserveNormalVector(size_t n);
    void ReservePolygonVector(size_t n);
    void ReserveTextureVertexSetVector(size_t n);

    void SetId(const UTF8String& id);
    void SetVisible(bool visible);
    void SetNetVisible(bool netVisible);
    void SetStyles(const IdSet& styles);
    void SetStyles(IdSet&& styles);
    void SetNetStyles(const IdSet& styles);
    void SetNetStyles(IdSet&& styles);
    void SetMaterials(const IdSet& materials);
    void SetMaterials(IdSet&& materials);
    void SetKeyframeAnimationChannels(IdSet&& channels);
    void SetLengthUnit(UnitTypeEnum unit);
    void SetDisplayLengthUnit(UnitTypeEnum unit);
    void SetMeshType(IPolygonMesh::PolygonMeshTypeEnum type);
    void SetMeshOrientation(IPolygonMesh::PolygonMeshOrientationEnum orientation);
    void SetIsSingleSided(bool singleSided);
    // An identity transform is not held: Transform() answers null again.
    void SetTransform(const Matrix3d& transform);
    void SetTransform(Matrix3d&& transform);
    // Handed out by ExtensionDataByTypeId; its format is the producer's and
    // consumer's agreement.
    void SetSerializedFaceSegmentExtensionData(const UTF8String& data);

    // Reading: the answers of IPolygonMesh.
    UTF8String Id() const;
    UTF16String Label() const;
    IdSet Styles() const;
    IdSet NetStyles() const;
    IdSet Materials() const;
    bool IsVisible() const;
    bool IsNetVisible() const;
    // Null when no transform is held (the identity).
    const Matrix3d* Transform() const;
    // Always 1, also for unit 0.
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const;
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const;
    // -1.0: the mesh states no tolerances.
    double AngularTolerance() const;
    double LinearTolerance() const;
    double ParamTolerance() const;
    // Writes the channels in every case; answers 1 when there are any.
    IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& channels) const;
    IsValueSpecifiedEnum LodId(UTF8String& id) const;
    // Answers the serialized face-segment extension data, when there is any,
    // under whatever type id is asked for.
    IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId, ExtensionDataContent& content) const;

    uint32_t VertexCount() const;
    // Indices not below the counts throw std::out_of_range("invalid vector
    // subscript").
    PolygonVertex VertexAt(uint32_t index) const;
    uint32_t VertexNormalCount() const;
    Normal VertexNormalAt(uint32_t index) const;
    uint32_t VertexTextureSetCount() const;
    ITextureVertexSet* VertexTextureSetAt(uint32_t index) const;
    uint32_t PolygonCount() const;
    IsValueSpecifiedEnum PolygonAt(uint32_t index, IPolygon*& polygon) const;
    // 0 for a polygon without a style.
    IsValueSpecifiedEnum PolygonStyleAt(uint32_t index, uint32_t& style) const;
    // 0 when no polygon has a non-empty style list.
    IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const;
    IsValueSpecifiedEnum VertexStyles(IdSetSet& styles) const;
    IPolygonMesh::PolygonMeshTypeEnum MeshType() const;
    IPolygonMesh::PolygonMeshOrientationEnum MeshOrientation() const;
    uint32_t FaceSegmentCount() const;
    IsValueSpecifiedEnum FaceSegmentAt(uint32_t index, FaceSegmentInfo& segment) const;
    uint32_t EdgeSegmentCount() const;
    IsValueSpecifiedEnum EdgeSegmentAt(uint32_t index, EdgeSegmentInfo& segment) const;
    IsValueSpecifiedEnum FaceSegmentBoundaryInfoAt(uint32_t index, FaceSegmentBoundaryInfo& info) const;
    // 0 until SetIsSingleSided.
    IsValueSpecifiedEnum IsSingleSided(bool& singleSided) const;

    struct Record;

private:
    friend struct internal::PolygonMeshRecordAccess;
    std::unique_ptr<Record> m_d;
};

}  // namespace Zel
