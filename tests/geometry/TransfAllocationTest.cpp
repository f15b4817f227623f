// Applying a transform to points and vectors runs per point over whole
// meshes: it must never touch the heap. This program's global operator new
// counts the allocations made while a probe is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "zel/geometry/Transf.h"

// ThreadSanitizer's runtime defines the global allocation functions itself,
// so the count is only taken in builds without it.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZEL_TEST_NO_ALLOCATION_COUNT 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ZEL_TEST_NO_ALLOCATION_COUNT 1
#endif

#if !defined(ZEL_TEST_NO_ALLOCATION_COUNT)

namespace {

thread_local bool t_counting = false;
thread_local int t_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Zel {
namespace {

// Counts the allocations of one thread from construction to Count().
class AllocationProbe {
public:
    AllocationProbe() {
        t_allocations = 0;
        t_counting = true;
    }
    ~AllocationProbe() { t_counting = false; }
    int Count() const { return t_allocations; }
};

TEST(TransfAllocationTest, ApplyingATransformDoesNotAllocate) {
    const Position center(1, 2, 3);
    const Transf t = Transf::RotateTransf(0.5, Vector(1, 1, 1), &center) * Transf::ScaleTransf(1, 2, 3);
    const Transf identity;
    const Matrix m = Matrix::Rotation(0.5, Vector(0, 0, 1));
    Position p(1, 2, 3);
    Vector v(4, 5, 6);
    UnitVector u(0, 0, 1);
    {
        AllocationProbe probe;
        p = p * t;
        p *= t;
        p = p * identity;
        v = v * t;
        v = v * &t;
        v *= t;
        u *= t;
        p = p * m;
        p *= m;
        v = m * v;
        v *= m;
        EXPECT_EQ(probe.Count(), 0);
    }
    {
        // The product of two transforms builds a record: the probe sees it.
        AllocationProbe probe;
        const Transf product = t * t;
        EXPECT_GT(probe.Count(), 0);
    }
    EXPECT_TRUE(std::isfinite(p.X() + v.X() + u.X()));
}

}  // namespace
}  // namespace Zel

#endif  // !ZEL_TEST_NO_ALLOCATION_COUNT
