// PolygonMeshWithSrcBrepInfo: a polygon mesh made by tessellating a body of
// the solid-modelling kernel, which also keeps, for each shell of that body,
// a record of the polygons that came from it, and the kind of the body.
//
//   PolygonMeshWithSrcBrepInfo* mesh = PolygonMeshWithSrcBrepInfo::Create("m", u"Body");
//   mesh->SetSourceIBrepType(IBrep::kBrepType_Solid);
//   for (SHELL* shell : shells) {
//       PolygonsInfo& info = mesh->PolygonsInfoFor(shell);
//       info.polygons.push_back(mesh->PolygonCount());
//       ...                                      // add the shell's polygons
//   }
//   mesh->ClearInfoForPolygonMeshConvertStage(); // the mesh itself stays
//
// As a mesh it is a PolygonMesh in all but class: the same answers, the same
// building members, the same copy (PolygonMeshSharedInterface.h); a copy
// starts without shell records, whatever the source. The library neither
// makes nor reads these meshes: producers do. The kernel's shells are only
// keys here: the mesh compares and stores their addresses and never follows
// them. One thread at a time builds or reads a mesh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IdSetSet.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/MeshVertices.h"
#include "zel/geometry/UnitTypeEnum.h"
// IBrep's nested enumerations name the source body's types; nested types
// cannot be declared without their class.
#include "zel/model/IBrep.h"

// A shell of the solid-modelling kernel, declared by the kernel's headers.
class SHELL;

namespace Zel {

class FaceSegmentBoundaryInfo;
class PolygonMeshSharedInterface;

// What a producer notes about the polygons of one shell. The library makes
// the record empty and zeroed, and ends it; the producer gives the fields
// their meaning.
struct PolygonsInfo {
    std::vector<uint32_t> polygons;
    uint8_t firstMark = 0;
    uint8_t secondMark = 0;
};

class ZEL_API PolygonMeshWithSrcBrepInfo : public IPolygonMesh {
public:
    // Shells in ascending order of their addresses.
    using ShellMap = std::map<SHELL*, PolygonsInfo>;

    static PolygonMeshWithSrcBrepInfo* Create(const UTF8String& id, const UTF16String& label);
    // The mesh content copied as PolygonMesh::Create(source, id,
    // copyPolygonStyles) copies it; no shell records and both body kinds 0.
    static PolygonMeshWithSrcBrepInfo* Create(const IPolygonMesh* source, const UTF8String& id,
                                              bool copyPolygonStyles);
    void Destroy();

    PolygonMeshWithSrcBrepInfo(const PolygonMeshWithSrcBrepInfo&) = delete;
    PolygonMeshWithSrcBrepInfo& operator=(const PolygonMeshWithSrcBrepInfo&) = delete;

    // The record of shell, made empty first when there is none; null is a
    // key like any other. The reference stays valid until
    // ClearInfoForPolygonMeshConvertStage or the end of the mesh.
    PolygonsInfo& PolygonsInfoFor(SHELL* shell);
    const ShellMap& KirmShellToIPolygonsMap() const;
    void SetSourceIBrepType(IBrep::BrepTypeEnum type);
    IBrep::BrepTypeEnum SourceIBrepType();
    void SetSourceIBrepGeomType(IBrep::ProducerGeometryTypeEnum type);
    IBrep::ProducerGeometryTypeEnum SourceIBrepGeomType();
    // Drops the shell records and sets both body kinds to 0; the mesh content
    // stays as it is.
    void ClearInfoForPolygonMeshConvertStage();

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

protected:
    ~PolygonMeshWithSrcBrepInfo() override;

private:
    struct SourceBody;

    PolygonMeshWithSrcBrepInfo(const UTF8String& id, const UTF16String& label);
    PolygonMeshWithSrcBrepInfo(const IPolygonMesh* source, const UTF8String& id, bool copyPolygonStyles);

    std::unique_ptr<PolygonMeshSharedInterface> m_storage;
    std::unique_ptr<SourceBody> m_source;
};

}  // namespace Zel
