/*
 * Supplies the answers of a mesh that offers none of the optional data, so a derived class
 * overrides just the queries it can serve. Counts answer 0, and lookups answer no or null and
 * leave the caller's output as it was. A count and its lookup belong together: a class that
 * reports polygons but keeps the default PolygonAt has a consumer's loop skip every one of them.
 */
#include "zel/geometry/IPolygonMesh.h"

#include "zel/events/GeneralException.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

namespace internal {
struct IPolygonMeshImpl {};
}  // namespace internal

IPolygonMesh::IPolygonMesh() = default;
IPolygonMesh::IPolygonMesh(const IPolygonMesh& other) = default;
IPolygonMesh& IPolygonMesh::operator=(const IPolygonMesh& other) = default;
IPolygonMesh::~IPolygonMesh() = default;

void IPolygonMesh::AcceptVisitor(ObjectVisitor* visitor)
{
    // A null visitor is ignored. Here this has the static type IPolygonMesh*, so a derived class
    // that keeps this method is visited as a polygon mesh, not as its own type.
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

uint32_t IPolygonMesh::VertexNormalCount() const { return 0; }

Normal IPolygonMesh::VertexNormalAt(uint32_t index) const
{
    // The count is a virtual call, so the bound follows the derived class: if it reports 3
    // normals, indices 0 to 2 give the zero normal and 3 throws. With the default count of 0,
    // every index throws.
    if (index >= VertexNormalCount()) {
        throw GeneralException("Invalid vertex normal index.");
    }
    return Normal(0.0, 0.0, 0.0);
}

uint32_t IPolygonMesh::VertexTextureSetCount() const { return 0; }

ITextureVertexSet* IPolygonMesh::VertexTextureSetAt(uint32_t) const { return nullptr; }

IsValueSpecifiedEnum IPolygonMesh::PolygonAt(uint32_t, IPolygon*&) const { return kIsValueSpecified_No; }

IPolygonMesh::PolygonMeshTypeEnum IPolygonMesh::MeshType() const { return kPolygonMeshType_Unspecified; }

IPolygonMesh::PolygonMeshOrientationEnum IPolygonMesh::MeshOrientation() const
{
    return kPolygonMeshOrientation_Unspecified;
}

IsValueSpecifiedEnum IPolygonMesh::LodId(UTF8String&) const { return kIsValueSpecified_No; }

uint32_t IPolygonMesh::FaceSegmentCount() const { return 0; }

IsValueSpecifiedEnum IPolygonMesh::FaceSegmentAt(uint32_t, FaceSegmentInfo&) const { return kIsValueSpecified_No; }

uint32_t IPolygonMesh::EdgeSegmentCount() const { return 0; }

IsValueSpecifiedEnum IPolygonMesh::EdgeSegmentAt(uint32_t, EdgeSegmentInfo&) const { return kIsValueSpecified_No; }

IsValueSpecifiedEnum IPolygonMesh::VertexStyles(IdSetSet&) const { return kIsValueSpecified_No; }

IsValueSpecifiedEnum IPolygonMesh::PolygonStyleAt(uint32_t, uint32_t&) const { return kIsValueSpecified_No; }

IsValueSpecifiedEnum IPolygonMesh::PolygonStyles(IdSetSet&) const { return kIsValueSpecified_No; }

// The answer no means not stated, which differs from a stated false; the caller's bool keeps its
// earlier value.
IsValueSpecifiedEnum IPolygonMesh::IsSingleSided(bool&) const { return kIsValueSpecified_No; }

IsValueSpecifiedEnum IPolygonMesh::IsGraphicPMI_ex(bool&) const { return kIsValueSpecified_No; }

}  // namespace Zel
