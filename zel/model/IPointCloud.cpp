/*
 * Routes a point cloud to the visitor's IPointCloud overload; a null visitor is skipped.
 */
#include "zel/model/IPointCloud.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IPointCloud::~IPointCloud() = default;

void IPointCloud::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
