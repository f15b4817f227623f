// Small helpers shared by the polygon-mesh tests: owners that end meshes and
// polygons through Destroy, and quick builders of id lists and polygons.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "zel/core/IdSet.h"
#include "zel/geometry/PolygonFactory.h"
#include "zel/geometry/PolygonMesh.h"
#include "zel/geometry/PolygonMeshWithSrcBrepInfo.h"

namespace Zel::test {

struct MeshDestroyer {
    void operator()(PolygonMesh* mesh) const { mesh->Destroy(); }
    void operator()(PolygonMeshWithSrcBrepInfo* mesh) const { mesh->Destroy(); }
};

using MeshPtr = std::unique_ptr<PolygonMesh, MeshDestroyer>;
using BrepMeshPtr = std::unique_ptr<PolygonMeshWithSrcBrepInfo, MeshDestroyer>;

inline IdSet Ids(std::initializer_list<const char*> ids)
{
    IdSet set;
    for (const char* id : ids) {
        set.AddWithoutUniquenessCheck(UTF8String(id));
    }
    return set;
}

// A polygon from the factory with the given corners (three or more).
inline EditablePolygon* MakePolygon(std::vector<uint32_t> corners)
{
    EditablePolygon* polygon = PolygonFactory::Create(static_cast<uint32_t>(corners.size()));
    polygon->SetVertexIndices(static_cast<uint32_t>(corners.size()), corners.data());
    return polygon;
}

inline std::vector<uint32_t> CornersOf(const IPolygon& polygon)
{
    const uint32_t* corners = polygon.VertexIndices();
    return std::vector<uint32_t>(corners, corners + polygon.VertexCount());
}

}  // namespace Zel::test
