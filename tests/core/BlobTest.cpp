/*
 * Checks that a Blob copies bytes in when built from a pointer, while copies and assignments
 * between Blobs share that one array. Sharing is seen by comparing Buffer() addresses, and content
 * through two helpers that work by length, so zero bytes count. Size 0, null data and impossible
 * sizes are covered too, as is sharing across threads. SnapshotStream follows the opposite rule:
 * its copies have text of their own, though SetBlob can take over the buffer of a moved string.
 */
#include "zel/core/Blob.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "zel/core/SnapshotStream.h"
#include "zel/platform/InvalidParameterHandler.h"

namespace Zel {
namespace {

Blob FromText(const std::string& text)
{
    return Blob(text.size(), text.data());
}

// An empty Blob has a null Buffer(), so size 0 is answered without building a string from that
// pointer.
std::string Content(const Blob& blob)
{
    return blob.Size() == 0 ? std::string() : std::string(static_cast<const char*>(blob.Buffer()), blob.Size());
}

TEST(Blob, EmptyBlobsHaveNoBytesAndAreEqual)
{
    const Blob empty;
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(empty.Buffer(), nullptr);
    // Size 0 never reads the pointer, whatever it is.
    const Blob fromBadPointer(0, reinterpret_cast<const void*>(uintptr_t{1}));
    const Blob fromNull(0, nullptr);
    EXPECT_EQ(fromBadPointer.Buffer(), nullptr);
    EXPECT_TRUE(empty == fromBadPointer);
    EXPECT_TRUE(empty == fromNull);
    EXPECT_TRUE(empty == Blob());
}

TEST(Blob, EqualityComparesContent)
{
    // The explicit length 5 keeps the zero byte and the two letters after it; from the literal
    // alone the string would stop at "ab".
    const std::string bytes("ab\0cd", 5);
    const Blob a(bytes.size(), bytes.data());
    const Blob b(bytes.size(), bytes.data());
    // Different addresses show that the equality below comes from the bytes and not from a shared
    // array.
    EXPECT_NE(a.Buffer(), b.Buffer());
    EXPECT_NE(a.Buffer(), bytes.data());  // the bytes were copied in
    EXPECT_EQ(Content(a), bytes);
    EXPECT_TRUE(a == b);

    struct Case {
        std::string other;
    };
    const Case unequal[] = {
        {std::string("ab\0ce", 5)},   // last byte differs
        {std::string("xb\0cd", 5)},   // first byte differs
        {std::string("ab\0c", 4)},    // a proper prefix
        {std::string("ab\0cdd", 6)},  // longer
        {std::string()},
    };
    // Both directions are tried so that a prefix cannot pass from either side: comparing only the
    // first 4 bytes would call "ab\0c" equal to the 5-byte text.
    for (const Case& c : unequal) {
        EXPECT_FALSE(a == FromText(c.other)) << c.other.size();
        EXPECT_FALSE(FromText(c.other) == a) << c.other.size();
    }
}

TEST(Blob, CopiesShareOneArray)
{
    Blob source = FromText("picture");
    const void* bytes = source.Buffer();

    Blob copy(source);
    EXPECT_EQ(copy.Buffer(), bytes);
    EXPECT_EQ(copy.Size(), source.Size());

    Blob assigned = FromText("other");
    assigned = source;
    EXPECT_EQ(assigned.Buffer(), bytes);

    Blob& self = source;
    source = self;
    EXPECT_EQ(source.Buffer(), bytes);
    source = copy;  // a copy assigned back to its source: still one array
    EXPECT_EQ(source.Buffer(), bytes);
    EXPECT_EQ(copy.Buffer(), bytes);

    // The array lives as long as its last share.
    {
        // Assigning drops copy's share of the "picture" array, which source and assigned still
        // hold. After the block copy is the sole holder of the new array.
        Blob shortLived = FromText("temporary bytes");
        copy = shortLived;
    }
    EXPECT_EQ(Content(copy), "temporary bytes");
    // The heap object lets the original be destroyed at a chosen point, before its copy is read.
    auto owner = std::make_unique<Blob>(FromText("owned"));
    const Blob survivor(*owner);
    owner.reset();
    EXPECT_EQ(Content(survivor), "owned");
}

TEST(Blob, MovedFromBlobReadsAsEmptyAndCanBeAssigned)
{
    Blob source = FromText("data");
    const void* bytes = source.Buffer();
    Blob target(std::move(source));
    EXPECT_EQ(target.Buffer(), bytes);
    EXPECT_EQ(source.Size(), 0u);
    EXPECT_EQ(source.Buffer(), nullptr);
    EXPECT_TRUE(source == Blob());

    Blob other = FromText("other");
    other = std::move(target);
    EXPECT_EQ(other.Buffer(), bytes);
    Blob& self = other;
    // By now other is the only holder of the array, so a self-move that released its share first
    // would lose the bytes.
    other = std::move(self);
    EXPECT_EQ(other.Buffer(), bytes);

    // Both targets were moved from earlier. source takes a share of the array, then target takes
    // over the one other held, so the two end up with the same address.
    source = other;
    target = std::move(other);
    EXPECT_EQ(source.Buffer(), bytes);
    EXPECT_EQ(target.Buffer(), bytes);
}

// Function name from the latest refusal. Only the pointer is kept, and it must be reset before use
// so that an earlier report cannot satisfy the check.
const char* gRefusedBy = nullptr;
void RecordRefusal(const char* function) { gRefusedBy = function; }

TEST(Blob, NullDataWithSizeIsRefusedAndLeavesZeroBytes)
{
    gRefusedBy = nullptr;
    // Must be in place before the Blob is built, because the refusal is reported during
    // construction.
    platform::ScopedInvalidParameterHandler observe(&RecordRefusal);
    const Blob blob(4, nullptr);
    ASSERT_NE(gRefusedBy, nullptr);
    EXPECT_STREQ(gRefusedBy, "memcpy_sf");
    // The refusal does not throw: the Blob keeps the requested size and its 4 bytes read as zero.
    EXPECT_EQ(blob.Size(), 4u);
    EXPECT_EQ(Content(blob), std::string(4, '\0'));
}

TEST(Blob, ImpossibleSizesThrowTheAllocationFailure)
{
    const char byte = 'x';
    // One source byte is enough because the throw must come before any copying. Sizes near the top
    // would wrap if bookkeeping bytes were added unchecked: SIZE_MAX - 16 plus 17 gives 0.
    for (const size_t size : {SIZE_MAX, SIZE_MAX - 16, static_cast<size_t>(PTRDIFF_MAX) + 1}) {
        EXPECT_THROW(Blob(size, &byte), std::bad_alloc) << size;
    }
}

// Copies of one Blob made, compared and destroyed on many threads at once;
// the sanitizers see a lost or doubled release of the shared array.
TEST(Blob, CopiesCrossThreads)
{
    const Blob source = FromText(std::string(1000, 'x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The threads capture source by reference, so it must outlive them; the joins below ensure
        // that.
        threads.emplace_back([&source] {
            for (int i = 0; i < 2000; ++i) {
                // Each round takes two more shares, one by construction and one by assignment, and
                // drops both at its end.
                Blob copy(source);
                Blob again;
                again = copy;
                if (!(again == source) || again.Buffer() != source.Buffer()) {
                    ADD_FAILURE();
                    return;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // After all those releases the share held by source must still keep the array intact.
    EXPECT_EQ(Content(source), std::string(1000, 'x'));
}

TEST(SnapshotStream, OwnsItsTextAndCopiesIt)
{
    const SnapshotStream empty;
    EXPECT_TRUE(empty.Blob().IsEmpty());

    const UTF8String text("{\"snapshot\":5}");
    SnapshotStream stream(text);
    EXPECT_EQ(stream.Blob(), text);
    EXPECT_NE(stream.Blob().Value(), text.Value());

    SnapshotStream copy(stream);
    EXPECT_NE(copy.Blob().Value(), stream.Blob().Value());
    // Changing the source after the copy shows that the copy does not follow it.
    stream.SetBlob(UTF8String("changed"));
    EXPECT_EQ(copy.Blob(), text);

    copy = stream;
    EXPECT_EQ(copy.Blob(), "changed");
    SnapshotStream& self = copy;
    copy = self;
    EXPECT_EQ(copy.Blob(), "changed");
    // Setting a stream to its own text must leave that text intact.
    copy.SetBlob(copy.Blob());
    EXPECT_EQ(copy.Blob(), "changed");

    // No move operations: "moving" a stream copies it.
    SnapshotStream moved(std::move(stream));
    EXPECT_EQ(stream.Blob(), "changed");
    EXPECT_EQ(moved.Blob(), "changed");
}

TEST(SnapshotStream, SetBlobFromMovedTextTakesItsBuffer)
{
    UTF8String text("serialized model");
    // The address is noted before the move, since text gives up this buffer. Finding it again in
    // the stream shows that the characters were not copied.
    const char* const buffer = text.Value();
    SnapshotStream stream;
    stream.SetBlob(std::move(text));
    EXPECT_EQ(stream.Blob().Value(), buffer);
    EXPECT_EQ(stream.Blob(), "serialized model");
    EXPECT_TRUE(text.IsEmpty());  // moved from: no buffer of its own
    EXPECT_NE(text.Value(), buffer);
}

}  // namespace
}  // namespace Zel
