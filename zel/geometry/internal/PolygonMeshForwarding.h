// The members that the library's mesh classes forward to their
// PolygonMeshSharedInterface, defined once for all of them. Internal: only
// the mesh classes' sources include it, after the headers of the types named
// here.
//
// A class that declares the members of PolygonMesh.h and holds its storage
// as m_storage defines them all with one line in its source:
//
//   ZEL_DEFINE_POLYGON_MESH_FORWARDERS(PolygonMesh)
#pragma once

#include "zel/geometry/internal/PolygonMeshRecord.h"
#include "zel/geometry/PolygonMeshSharedInterface.h"

// The per-element queries read the record directly, without a call into the
// storage.
#define ZEL_MESH_RECORD (::Zel::internal::PolygonMeshRecordAccess::Of(*m_storage))

// clang-format off
#define ZEL_DEFINE_POLYGON_MESH_FORWARDERS(Mesh)                                                              \
    UTF8String Mesh::Id() const { return m_storage->Id(); }                                                   \
    UTF16String Mesh::Label() const { return m_storage->Label(); }                                            \
    IsValueSpecifiedEnum Mesh::ExtensionDataByTypeId(const UTF8String& typeId,                                \
                                                     ExtensionDataContent& content) const                     \
    { return m_storage->ExtensionDataByTypeId(typeId, content); }                                             \
    IsValueSpecifiedEnum Mesh::KeyframeAnimationChannels(IdSet& channels) const                               \
    { return m_storage->KeyframeAnimationChannels(channels); }                                                \
    double Mesh::AngularTolerance() const { return m_storage->AngularTolerance(); }                           \
    double Mesh::LinearTolerance() const { return m_storage->LinearTolerance(); }                             \
    double Mesh::ParamTolerance() const { return m_storage->ParamTolerance(); }                               \
    bool Mesh::IsNetVisible() const { return m_storage->IsNetVisible(); }                                     \
    IdSet Mesh::Styles() const { return m_storage->Styles(); }                                                \
    IdSet Mesh::NetStyles() const { return m_storage->NetStyles(); }                                          \
    IdSet Mesh::Materials() const { return m_storage->Materials(); }                                          \
    uint32_t Mesh::VertexCount() const { return ZEL_MESH_RECORD.VertexCount(); }                              \
    PolygonVertex Mesh::VertexAt(uint32_t index) const { return ZEL_MESH_RECORD.VertexAt(index); }            \
    uint32_t Mesh::VertexNormalCount() const { return ZEL_MESH_RECORD.VertexNormalCount(); }                  \
    Normal Mesh::VertexNormalAt(uint32_t index) const { return ZEL_MESH_RECORD.VertexNormalAt(index); }       \
    uint32_t Mesh::VertexTextureSetCount() const { return m_storage->VertexTextureSetCount(); }               \
    ITextureVertexSet* Mesh::VertexTextureSetAt(uint32_t index) const                                         \
    { return m_storage->VertexTextureSetAt(index); }                                                          \
    uint32_t Mesh::PolygonCount() const { return ZEL_MESH_RECORD.PolygonCount(); }                            \
    IsValueSpecifiedEnum Mesh::PolygonAt(uint32_t index, IPolygon*& polygon) const                            \
    { return ZEL_MESH_RECORD.PolygonAt(index, polygon); }                                                     \
    IPolygonMesh::PolygonMeshTypeEnum Mesh::MeshType() const { return m_storage->MeshType(); }                \
    IPolygonMesh::PolygonMeshOrientationEnum Mesh::MeshOrientation() const                                    \
    { return m_storage->MeshOrientation(); }                                                                  \
    IsValueSpecifiedEnum Mesh::LodId(UTF8String& id) const { return m_storage->LodId(id); }                   \
    uint32_t Mesh::FaceSegmentCount() const { return m_storage->FaceSegmentCount(); }                         \
    IsValueSpecifiedEnum Mesh::FaceSegmentAt(uint32_t index, FaceSegmentInfo& segment) const                  \
    { return m_storage->FaceSegmentAt(index, segment); }                                                      \
    uint32_t Mesh::EdgeSegmentCount() const { return m_storage->EdgeSegmentCount(); }                         \
    IsValueSpecifiedEnum Mesh::EdgeSegmentAt(uint32_t index, EdgeSegmentInfo& segment) const                  \
    { return m_storage->EdgeSegmentAt(index, segment); }                                                      \
    IsValueSpecifiedEnum Mesh::VertexStyles(IdSetSet& styles) const { return m_storage->VertexStyles(styles); } \
    IsValueSpecifiedEnum Mesh::PolygonStyleAt(uint32_t index, uint32_t& style) const                          \
    { return ZEL_MESH_RECORD.PolygonStyleAt(index, style); }                                                  \
    IsValueSpecifiedEnum Mesh::PolygonStyles(IdSetSet& styles) const { return m_storage->PolygonStyles(styles); } \
    IsValueSpecifiedEnum Mesh::IsSingleSided(bool& singleSided) const                                         \
    { return m_storage->IsSingleSided(singleSided); }                                                         \
    const Matrix3d* Mesh::Transform() const { return m_storage->Transform(); }                                \
    IsValueSpecifiedEnum Mesh::LengthUnit(UnitTypeEnum& unit) const { return m_storage->LengthUnit(unit); }   \
    IsValueSpecifiedEnum Mesh::DisplayLengthUnit(UnitTypeEnum& unit) const                                    \
    { return m_storage->DisplayLengthUnit(unit); }                                                            \
    bool Mesh::IsVisible() const { return m_storage->IsVisible(); }                                           \
                                                                                                              \
    void Mesh::AddVertex(const PolygonVertex& vertex) { m_storage->AddVertex(vertex); }                       \
    void Mesh::AddNormal(const Normal& normal) { m_storage->AddNormal(normal); }                              \
    void Mesh::AddTextureVertexSet(ITextureVertexSet* set) { m_storage->AddTextureVertexSet(set); }           \
    void Mesh::AddIPolygon(const IPolygon* polygon, const IdSet& styles)                                      \
    { m_storage->AddIPolygon(polygon, styles); }                                                              \
    void Mesh::AddFaceSegment(const FaceSegmentInfo& segment) { m_storage->AddFaceSegment(segment); }         \
    void Mesh::AddEdgeSegment(const EdgeSegmentInfo& segment) { m_storage->AddEdgeSegment(segment); }         \
    void Mesh::AddFaceSegmentBoundaryInfo(const FaceSegmentBoundaryInfo& info)                                \
    { m_storage->AddFaceSegmentBoundaryInfo(info); }                                                          \
    void Mesh::ReserveVertexVector(size_t n) { m_storage->ReserveVertexVector(n); }                           \
    void Mesh::ReserveNormalVector(size_t n) { m_storage->ReserveNormalVector(n); }                           \
    void Mesh::ReservePolygonVector(size_t n) { m_storage->ReservePolygonVector(n); }                         \
    void Mesh::ReserveTextureVertexSetVector(size_t n) { m_storage->ReserveTextureVertexSetVector(n); }       \
    void Mesh::SetId(const UTF8String& id) { m_storage->SetId(id); }                                          \
    void Mesh::SetVisible(bool visible) { m_storage->SetVisible(visible); }                                   \
    void Mesh::SetNetVisible(bool netVisible) { m_storage->SetNetVisible(netVisible); }                       \
    void Mesh::SetStyles(const IdSet& styles) { m_storage->SetStyles(styles); }                               \
    void Mesh::SetStyles(IdSet&& styles) { m_storage->SetStyles(std::move(styles)); }                         \
    void Mesh::SetNetStyles(const IdSet& styles) { m_storage->SetNetStyles(styles); }                         \
    void Mesh::SetNetStyles(IdSet&& styles) { m_storage->SetNetStyles(std::move(styles)); }                   \
    void Mesh::SetMaterials(const IdSet& materials) { m_storage->SetMaterials(materials); }                   \
    void Mesh::SetMaterials(IdSet&& materials) { m_storage->SetMaterials(std::move(materials)); }             \
    void Mesh::SetKeyframeAnimationChannels(IdSet&& channels)                                                 \
    { m_storage->SetKeyframeAnimationChannels(std::move(channels)); }                                         \
    void Mesh::SetLengthUnit(UnitTypeEnum unit) { m_storage->SetLengthUnit(unit); }                           \
    void Mesh::SetDisplayLengthUnit(UnitTypeEnum unit) { m_storage->SetDisplayLengthUnit(unit); }             \
    void Mesh::SetMeshType(PolygonMeshTypeEnum type) { m_storage->SetMeshType(type); }                        \
    void Mesh::SetMeshOrientation(PolygonMeshOrientationEnum orientation)                                     \
    { m_storage->SetMeshOrientation(orientation); }                                                           \
    void Mesh::SetIsSingleSided(bool singleSided) { m_storage->SetIsSingleSided(singleSided); }               \
    void Mesh::SetTransform(const Matrix3d& transform) { m_storage->SetTransform(transform); }                \
    void Mesh::SetTransform(Matrix3d&& transform) { m_storage->SetTransform(std::move(transform)); }          \
    void Mesh::SetSerializedFaceSegmentExtensionData(const UTF8String& data)                                  \
    { m_storage->SetSerializedFaceSegmentExtensionData(data); }                                               \
    IsValueSpecifiedEnum Mesh::FaceSegmentBoundaryInfoAt(uint32_t index, FaceSegmentBoundaryInfo& info) const \
    { return m_storage->FaceSegmentBoundaryInfoAt(index, info); }
// clang-format on
