// PolygonMesh: the library's polygon mesh, which producers fill and hand on
// as an IPolygonMesh.
//
//   PolygonMesh* mesh = PolygonMesh::Create("mesh-1", u"Bracket");
//   mesh->AddVertex(PolygonVertex(0, 0, 0));
//   mesh->AddVertex(PolygonVertex(1, 0, 0));
//   mesh->AddVertex(PolygonVertex(0, 1, 0));
//   EditablePolygon* triangle = PolygonFactory::Create(3);
//   const uint32_t corners[3] = {0, 1, 2};
//   triangle->SetVertexIndices(3, corners);
//   mesh->AddIPolygon(triangle, IdSet());      // the mesh owns it now
//   consumer->Consume(mesh);
//   mesh->Destroy();
//
// A mesh is made only by Create, empty or as a copy of any IPolygonMesh
// (PolygonMeshSharedInterface.h says what a copy carries over and what it
// leaves out), and ended by Destroy or by deleting it through IPolygonMesh.
// Everything it answers comes from its PolygonMeshSharedInterface; it keeps
// the interface defaults of IsThreadSafe (false), the change keys, version
// persistent id, properties and domain data, DisplayAngleUnit and
// IsGraphicPMI_ex (not specified). One thread at a time builds or reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IdSetSet.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/MeshVertices.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class FaceSegmentBoundaryInfo;
class PolygonMeshSharedInterface;

class ZEL_API PolygonMesh : public IPolygonMesh {
public:
    static PolygonMesh* Create(const UTF8String& id, const UTF16String& label);
    // A copy of source under the given id; polygon styles only when
    // copyPolygonStyles is true. A null source gives an empty mesh with an
    // empty label. An exception from source leaves no mesh behind.
    static PolygonMesh* Create(const IPolygonMesh* source, const UTF8String& id, bool copyPolygonStyles);
    void Destroy();

    PolygonMesh(const PolygonMesh&) = delete;
    PolygonMesh& operator=(const PolygonMesh&) = delete;

    UTF8String Id() const override;
    UTF16String Label() const override;
    IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId,
                                               ExtensionDataContent& content) const override;
    IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& channels) const override;
    double AngularTolerance() const override;
    double LinearTolerance() const override;
    double ParamTolerance() const override;
    bool IsNetVisible() const override;
    IdSet Styles() const override;
    IdSet NetStyles() const override;
    IdSet Materials() const override;
    uint32_t VertexCount() const override;
    PolygonVertex VertexAt(uint32_t index) const override;
    uint32_t VertexNormalCount() const override;
    Normal VertexNormalAt(uint32_t index) const override;
    uint32_t VertexTextureSetCount() const override;
    ITextureVertexSet* VertexTextureSetAt(uint32_t index) const override;
    uint32_t PolygonCount() const override;
    IsValueSpecifiedEnum PolygonAt(uint32_t index, IPolygon*& polygon) const override;
    PolygonMeshTypeEnum MeshType() const override;
    PolygonMeshOrientationEnum MeshOrientation() const override;
    IsValueSpecifiedEnum LodId(UTF8String& id) const override;
    uint32_t FaceSegmentCount() const override;
    IsValueSpecifiedEnum FaceSegmentAt(uint32_t index, FaceSegmentInfo& segment) const override;
    uint32_t EdgeSegmentCount() const override;
    IsValueSpecifiedEnum EdgeSegmentAt(uint32_t index, EdgeSegmentInfo& segment) const override;
    IsValueSpecifiedEnum VertexStyles(IdSetSet& styles) const override;
    IsValueSpecifiedEnum PolygonStyleAt(uint32_t index, uint32_t& style) const override;
    IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const override;
    IsValueSpecifiedEnum IsSingleSided(bool& singleSided) const override;
    const Matrix3d* Transform() const override;
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override;
    bool IsVisible() const override;

    // Building, as PolygonMeshSharedInterface.
    void AddVertex(const PolygonVertex& vertex);
    void AddNormal(const Normal& normal);
    void AddTextureVertexSet(ITextureVertexSet* set);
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
    void SetMeshType(PolygonMeshTypeEnum type);
    void SetMeshOrientation(PolygonMeshOrientationEnum orientation);
    void SetIsSingleSided(bool singleSided);
    void SetTransform(const Matrix3d& transform);
    void SetTransform(Matrix3d&& transform);
    void SetSerializedFaceSegmentExtensionData(const UTF8String& data);
    IsValueSpecifiedEnum FaceSegmentBoundaryInfoAt(uint32_t index, FaceSegmentBoundaryInfo& info) const;

private:
    PolygonMesh(const UTF8String& id, const UTF16String& label);
    PolygonMesh(const IPolygonMesh* source, const UTF8String& id, bool copyPolygonStyles);
    ~PolygonMesh() override;

    std::unique_ptr<PolygonMeshSharedInterface> m_storage;
};

}  // namespace Zel
