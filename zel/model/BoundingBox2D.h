// A box in the coordinates of a plane, as Util::ProjectBoundingBox answers
// it. Mind the order of the last two fields: the largest y comes before the
// smallest.
#pragma once

namespace Zel {

struct BoundingBox2D {
    double minX;
    double maxX;
    double maxY;
    double minY;
};

}  // namespace Zel
