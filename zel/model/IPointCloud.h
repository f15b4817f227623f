// A point cloud: a scanned set of points, made only by derived classes and
// never copied.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API IPointCloud : public IGeometry {
public:
    IPointCloud(const IPointCloud&) = delete;
    IPointCloud& operator=(const IPointCloud&) = delete;
    ~IPointCloud() override;

    // Calls visitor->Visit(IPointCloud*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;

protected:
    IPointCloud() = default;
};

}  // namespace Zel
