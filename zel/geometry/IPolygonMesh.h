// The polygon-mesh object kind: faceted geometry handed from a producer to a
// consumer as vertices and polygons that index them. A mesh is a geometric
// object (IGeometry) and is visited as IPolygonMesh, as are the interfaces
// derived from it (ISubdivMesh) and the library's mesh classes.
//
// A consumer reads the vertices, then walks the polygons, each of which names
// its corners by vertex index:
//
//   for (uint32_t i = 0; i < mesh->PolygonCount(); ++i) {
//       IPolygon* polygon = nullptr;
//       if (!mesh->PolygonAt(i, polygon)) continue;
//       const uint32_t* corners = polygon->VertexIndices();
//       PolygonVertex first = mesh->VertexAt(corners[0]);
//       ...
//   }
//
// Pointers that a mesh hands out (polygons, texture-vertex sets, the
// transform) stay the mesh's own and are valid until it is destroyed; the
// caller never ends them. Counts and indices are 32 bits. PolygonMesh
// (PolygonMesh.h) is the library's implementation; a plug-in may implement
// this interface with its own class, for instance over a
// PolygonMeshSharedInterface.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSetSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/MeshVertices.h"
// Its base class: a polygon mesh is a geometry object of the model.
#include "zel/model/IGeometry.h"

namespace Zel {

class EdgeSegmentInfo;
class FaceSegmentInfo;
class IPolygon;
class ITextureVertexSet;

namespace internal {
struct IPolygonMeshImpl;
}

class ZEL_API IPolygonMesh : public IGeometry {
public:
    // The kind of mesh. Values other than 0 are agreed between producers and
    // consumers; the library stores and passes them on unread.
    enum PolygonMeshTypeEnum : int32_t {
        kPolygonMeshType_Unspecified = 0,
    };

    // The orientation of the polygons' vertex order. The library only tells
    // 0 (not stated) apart from the other values, whose meaning producers and
    // consumers agree on.
    enum PolygonMeshOrientationEnum : int32_t {
        kPolygonMeshOrientation_Unspecified = 0,
    };

    ~IPolygonMesh() override;

    // Calls visitor->Visit(IPolygonMesh*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual uint32_t VertexCount() const = 0;
    // index must be below VertexCount().
    virtual PolygonVertex VertexAt(uint32_t index) const = 0;
    virtual uint32_t VertexNormalCount() const;
    // The default answers (0, 0, 0) below VertexNormalCount() and throws
    // GeneralException("Invalid vertex normal index.") for any other index.
    virtual Normal VertexNormalAt(uint32_t index) const;
    virtual uint32_t VertexTextureSetCount() const;
    // Owned by the mesh; the default answers null.
    virtual ITextureVertexSet* VertexTextureSetAt(uint32_t index) const;
    virtual uint32_t PolygonCount() const = 0;
    // Writes the polygon, owned by the mesh, and answers 1; answers 0 and
    // leaves polygon untouched for an index not below PolygonCount().
    virtual IsValueSpecifiedEnum PolygonAt(uint32_t index, IPolygon*& polygon) const;
    virtual PolygonMeshTypeEnum MeshType() const;
    virtual PolygonMeshOrientationEnum MeshOrientation() const;
    // The id of the level of detail this mesh stands for.
    virtual IsValueSpecifiedEnum LodId(UTF8String& id) const;
    // Face segments group the polygons, edge segments the vertices, of one
    // face or edge of the body the mesh was made from.
    virtual uint32_t FaceSegmentCount() const;
    virtual IsValueSpecifiedEnum FaceSegmentAt(uint32_t index, FaceSegmentInfo& segment) const;
    virtual uint32_t EdgeSegmentCount() const;
    virtual IsValueSpecifiedEnum EdgeSegmentAt(uint32_t index, EdgeSegmentInfo& segment) const;
    // The style lists that the polygons' per-corner style indices refer to.
    virtual IsValueSpecifiedEnum VertexStyles(IdSetSet& styles) const;
    // The position of the polygon's style list in PolygonStyles().
    virtual IsValueSpecifiedEnum PolygonStyleAt(uint32_t index, uint32_t& style) const;
    virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const;
    virtual IsValueSpecifiedEnum IsSingleSided(bool& singleSided) const;
    // Whether the mesh is graphical product and manufacturing information.
    virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& graphicPMI) const;

protected:
    IPolygonMesh();
    IPolygonMesh(const IPolygonMesh& other);
    IPolygonMesh& operator=(const IPolygonMesh& other);

private:
    // Holds nothing yet: room for the interface to grow without changing the
    // size of the objects that derive from it.
    internal::ImplPtr<internal::IPolygonMeshImpl> m_impl;
};

}  // namespace Zel
