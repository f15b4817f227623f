// The mesh record behind PolygonMeshSharedInterface, and the inline readers
// that the library's mesh classes call on it directly. Internal to the
// library: only its mesh sources include this header.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "zel/core/IdSet.h"
#include "zel/core/IdSetSet.h"
#include "zel/core/NumericConverter.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/EdgeSegmentInfo.h"
#include "zel/geometry/FaceSegmentBoundaryInfo.h"
#include "zel/geometry/FaceSegmentInfo.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Polygon.h"
#include "zel/geometry/PolygonMeshSharedInterface.h"
#include "zel/geometry/TextureVertexSet.h"

namespace Zel {

namespace internal {

// The style index of a polygon without a style.
inline constexpr uint32_t kNoPolygonStyle = std::numeric_limits<uint32_t>::max();

[[noreturn]] void ThrowSubscript();

template <class T>
const T& Checked(const std::vector<T>& items, uint32_t index)
{
    if (index >= items.size()) [[unlikely]] {
        ThrowSubscript();
    }
    return items[index];
}

}  // namespace internal

struct PolygonMeshSharedInterface::Record {
    Record(const UTF8String& id_, const UTF16String& label_) : id(id_), label(label_) {}

    // Sets first and polygons last, as plug-ins that hand over sets and
    // polygons of their own may expect.
    ~Record()
    {
        vertexStyles.reset();
        polygonStyles.reset();
        transform.reset();
        textureSets.clear();
        polygons.clear();
    }

    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // The per-element readers, inline so that the mesh classes' virtual
    // queries reach the arrays in one call.
    uint32_t VertexCount() const { return NumericConverter::SizeToULong(vertices.size()); }
    PolygonVertex VertexAt(uint32_t index) const { return internal::Checked(vertices, index); }
    uint32_t VertexNormalCount() const { return static_cast<uint32_t>(normals.size()); }
    Normal VertexNormalAt(uint32_t index) const { return internal::Checked(normals, index); }
    uint32_t PolygonCount() const { return static_cast<uint32_t>(polygons.size()); }

    IsValueSpecifiedEnum PolygonAt(uint32_t index, IPolygon*& polygon) const
    {
        if (index >= polygons.size()) {
            return kIsValueSpecified_No;
        }
        polygon = polygons[index].get();
        return kIsValueSpecified_Yes;
    }

    IsValueSpecifiedEnum PolygonStyleAt(uint32_t index, uint32_t& style) const
    {
        if (index >= polygonStyleIndices.size() || polygonStyleIndices[index] == internal::kNoPolygonStyle) {
            return kIsValueSpecified_No;
        }
        style = polygonStyleIndices[index];
        return kIsValueSpecified_Yes;
    }


    UTF8String id;
    UTF16String label;
    UnitTypeEnum displayLengthUnit = kUnitType_Null;
    UnitTypeEnum lengthUnit = kUnitType_Null;
    bool visible = true;
    bool netVisible = true;
    IdSet styles;
    IdSet netStyles;
    IdSet materials;
    IdSet keyframeAnimationChannels;
    std::vector<PolygonVertex> vertices;
    std::vector<Normal> normals;
    std::vector<std::unique_ptr<ITextureVertexSet>> textureSets;
    std::vector<internal::PolygonPtr> polygons;
    std::unique_ptr<IdSetSet> vertexStyles;
    std::unique_ptr<IdSetSet> polygonStyles;
    std::vector<uint32_t> polygonStyleIndices;
    IPolygonMesh::PolygonMeshTypeEnum meshType = IPolygonMesh::kPolygonMeshType_Unspecified;
    IPolygonMesh::PolygonMeshOrientationEnum meshOrientation = IPolygonMesh::kPolygonMeshOrientation_Unspecified;
    UTF8String lodId;
    std::unique_ptr<Matrix3d> transform;
    std::vector<FaceSegmentInfo> faceSegments;
    std::vector<FaceSegmentBoundaryInfo> faceSegmentBoundaryInfos;
    std::vector<EdgeSegmentInfo> edgeSegments;
    bool singleSided = false;
    bool singleSidedSpecified = false;
    UTF8String serializedFaceSegmentExtensionData;
};

namespace internal {

struct PolygonMeshRecordAccess {
    static const PolygonMeshSharedInterface::Record& Of(const PolygonMeshSharedInterface& storage)
    {
        return *storage.m_d;
    }
};

}  // namespace internal

}  // namespace Zel
