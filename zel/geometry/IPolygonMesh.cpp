#include "zel/geometry/IPolygonMesh.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IPolygonMesh::~IPolygonMesh() = default;

void IPolygonMesh::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
