/*
 * Checks that a DeleteContext starts out unspecified, returns the value it was given, even one
 * cast from a plain number, and keeps it independent of the source through copies, moves and
 * assignments.
 */
#include "zel/core/DeleteContext.h"

#include <utility>

#include <gtest/gtest.h>

namespace Zel {
namespace {

TEST(DeleteContextTest, StoresTheValueAndCopiesIt)
{
    DeleteContext context;
    EXPECT_EQ(context.SCOType(), kSCOType_Unspecified);
    context.SetSCOType(static_cast<SCOTypeEnum>(7));
    DeleteContext copy(context);
    context.SetSCOType(static_cast<SCOTypeEnum>(-2));
    EXPECT_EQ(copy.SCOType(), 7);
    EXPECT_EQ(context.SCOType(), -2);

    DeleteContext moved(std::move(context));
    EXPECT_EQ(moved.SCOType(), -2);
    context = copy;  // a moved-from context may be assigned to
    EXPECT_EQ(context.SCOType(), 7);
    copy = moved;
    EXPECT_EQ(copy.SCOType(), -2);
}

}  // namespace
}  // namespace Zel
