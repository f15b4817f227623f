// The origin constants.
#include "zel/geometry/Position.h"

#include <type_traits>

namespace Zel {

// Points travel in bulk through meshes and buffers; they must stay plain.
static_assert(std::is_trivially_copyable_v<Position> && std::is_standard_layout_v<Position>);
static_assert(std::is_trivially_copyable_v<Position2d> && std::is_standard_layout_v<Position2d>);
static_assert(sizeof(Position) == 3 * sizeof(double) && sizeof(Position2d) == 2 * sizeof(double));

constinit const Position Position::kOrigin;
constinit const Position2d Position2d::kOrigin;

}  // namespace Zel
