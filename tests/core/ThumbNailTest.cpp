// Thumbnails: the empty default, taking the picture over, moves.
#include <gtest/gtest.h>

#include <utility>

#include "zel/core/ThumbNail.h"

namespace Zel {
namespace {

TEST(ThumbNailTest, DefaultHasNoPictureAndTypeZero) {
    const ThumbNail none;
    EXPECT_EQ(none.Type(), 0);
    EXPECT_EQ(none.Picture().Size(), 0u);
    EXPECT_EQ(none.Picture().Buffer(), nullptr);
}

TEST(ThumbNailTest, TakesThePictureOverAndMovesWithIt) {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G'};
    Blob picture(sizeof bytes, bytes);
    // Noted before the move, so that the same address later proves the picture was handed on and
    // not copied.
    const void* const buffer = picture.Buffer();

    ThumbNail preview(kThumbNailType_Png, std::move(picture));
    EXPECT_EQ(picture.Size(), 0u);  // the caller's Blob is moved from
    EXPECT_EQ(preview.Type(), kThumbNailType_Png);
    EXPECT_EQ(preview.Picture().Buffer(), buffer);

    ThumbNail moved(std::move(preview));
    EXPECT_EQ(moved.Type(), kThumbNailType_Png);
    // Compares content: the bytes must be intact after two moves.
    EXPECT_EQ(moved.Picture(), Blob(sizeof bytes, bytes));

    // The target already holds another picture and type, and the assignment has to replace both.
    ThumbNail target(static_cast<ThumbNailTypeEnum>(77), Blob(1, bytes));
    target = std::move(moved);
    EXPECT_EQ(target.Type(), kThumbNailType_Png);
    EXPECT_EQ(target.Picture().Buffer(), buffer);

    preview = std::move(target);  // a moved-from thumbnail may be assigned to
    EXPECT_EQ(preview.Picture().Size(), sizeof bytes);
    // The reference lets the object be moved onto itself without a plain self-move in the source.
    // The picture must survive this, so assignment may not release its own buffer first.
    ThumbNail& self = preview;
    preview = std::move(self);
    EXPECT_EQ(preview.Picture().Buffer(), buffer);
}

TEST(ThumbNailTest, KeepsTypesBeyondTheNamedOnes) {
    // The type is stored as given, without a check against the named values.
    const ThumbNail odd(static_cast<ThumbNailTypeEnum>(-3), Blob());
    EXPECT_EQ(odd.Type(), -3);
}

}  // namespace
}  // namespace Zel
