#include "zel/model/ISubdivMesh.h"

namespace Zel {

ISubdivMesh::~ISubdivMesh() = default;

}  // namespace Zel
