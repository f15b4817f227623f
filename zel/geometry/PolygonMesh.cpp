/*
 * Creates and ends meshes whose whole state lives in a PolygonMeshSharedInterface behind
 * m_storage; the macro at the end supplies the members that pass calls on to it.
 */
#include "zel/geometry/PolygonMesh.h"

#include <utility>

#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/internal/PolygonMeshForwarding.h"
#include "zel/geometry/PolygonMeshSharedInterface.h"

namespace Zel {

PolygonMesh* PolygonMesh::Create(const UTF8String& id, const UTF16String& label)
{
    return new PolygonMesh(id, label);
}

PolygonMesh* PolygonMesh::Create(const IPolygonMesh* source, const UTF8String& id, bool copyPolygonStyles)
{
    return new PolygonMesh(source, id, copyPolygonStyles);
}

// The mesh must have come from Create, which uses new; no pointer to it may be used afterwards.
void PolygonMesh::Destroy() { delete this; }

PolygonMesh::PolygonMesh(const UTF8String& id, const UTF16String& label)
    : m_storage(std::make_unique<PolygonMeshSharedInterface>(id, label))
{
}

PolygonMesh::PolygonMesh(const IPolygonMesh* source, const UTF8String& id, bool copyPolygonStyles)
    : m_storage(std::make_unique<PolygonMeshSharedInterface>(source, id, copyPolygonStyles))
{
}

PolygonMesh::~PolygonMesh() = default;

ZEL_DEFINE_POLYGON_MESH_FORWARDERS(PolygonMesh)

}  // namespace Zel
