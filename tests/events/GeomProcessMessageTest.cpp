// Kernel findings and the list that carries them.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/events/EventTestSupport.h"
#include "zel/events/internal/EventRecords.h"
#include "zel/events/GeomProcessMessageSet.h"

namespace Zel::test {
namespace {

using internal::EventRecordAccess;

// Exercises a single kernel finding and then the ordered set that stores such findings. The
// message tests cover constructor defaults, the debug text and who owns the record after a copy or
// move. The set tests create messages with Numbered and read them back with Ids, so one list
// comparison checks count, order and content together. For both types a copy must be independent
// of its source, and a moved-from object must accept a new value.
TEST(GeomProcessMessage, ConstructorsFillTheirDefaults)
{
    const GeomProcessMessage byDefault;
    EXPECT_EQ(byDefault.ErrSeverity(), GeomProcessMessage::kSeverity_Unspecified);
    EXPECT_EQ(byDefault.MessageType(), GeomProcessMessage::kMessageType_General);
    EXPECT_EQ(U8(byDefault.DataId()), "unknown");
    EXPECT_EQ(U16(byDefault.DebugString()), u"");

    const GeomProcessMessage fromText(u"edge 12 degenerate", "face-3");
    EXPECT_EQ(fromText.ErrSeverity(), 0);
    EXPECT_EQ(fromText.MessageType(), 1);
    EXPECT_EQ(U8(fromText.DataId()), "face-3");
    EXPECT_EQ(U16(fromText.DebugString()), u"edge 12 degenerate");

    // An empty data id stays empty: "unknown" is only the default's.
    const GeomProcessMessage typed(GeomProcessMessage::kSeverity_Diagnostic, GeomProcessMessage::kMessageType_Last,
                                   "");
    // Plain numbers pin the enum values themselves: kSeverity_Diagnostic is 5 and
    // kMessageType_Last is 50.
    EXPECT_EQ(typed.ErrSeverity(), 5);
    EXPECT_EQ(typed.MessageType(), 50);
    EXPECT_EQ(U8(typed.DataId()), "");
    EXPECT_EQ(U16(typed.DebugString()), u"");
}

TEST(GeomProcessMessage, AnEmptyDebugTextKeepsTheCurrentOne)
{
    GeomProcessMessage message;
    UTF16String first(u"first");
    message.SetDebugString(first);
    EXPECT_EQ(U16(message.DebugString()), u"first");
    // The setter must leave its argument as it was, so the text may not be swapped or moved out of
    // it.
    EXPECT_EQ(U16(first), u"first");

    UTF16String empty;
    // An empty text is ignored, so a debug text cannot be cleared this way; a later non-empty one
    // still replaces it.
    message.SetDebugString(empty);
    EXPECT_EQ(U16(message.DebugString()), u"first");

    UTF16String second(u"second");
    message.SetDebugString(second);
    EXPECT_EQ(U16(message.DebugString()), u"second");
}

TEST(GeomProcessMessage, CopiesAreDeepAndMovesHandTheRecordOver)
{
    GeomProcessMessage source(GeomProcessMessage::kSeverity_Error, GeomProcessMessage::kMessageType_First, "d");
    UTF16String text(u"t");
    source.SetDebugString(text);

    GeomProcessMessage copy(source);
    UTF16String other(u"changed");
    // If the copy shared its record with the source, this would change both.
    copy.SetDebugString(other);
    EXPECT_EQ(U16(source.DebugString()), u"t");

    GeomProcessMessage target;
    target = source;
    EXPECT_EQ(U8(target.DataId()), "d");
    EXPECT_EQ(U16(target.DebugString()), u"t");
    GeomProcessMessage& alias = target;
    target = alias;
    EXPECT_EQ(U8(target.DataId()), "d");

    GeomProcessMessage moved(std::move(source));
    EXPECT_EQ(moved.ErrSeverity(), GeomProcessMessage::kSeverity_Error);
    // From here until the assignment below the source has no record, so nothing but HasRecord is
    // asked of it.
    EXPECT_FALSE(EventRecordAccess::HasRecord(source));
    source = moved;
    EXPECT_EQ(U8(source.DataId()), "d");
}

// The number ends up in the data id, so Numbered(2) is found as "m2". The temporary std::string
// lives to the end of the full expression, which keeps c_str() valid while the UTF8String is
// built.
GeomProcessMessage Numbered(int n)
{
    return GeomProcessMessage(GeomProcessMessage::kSeverity_Warning, GeomProcessMessage::kMessageType_General,
                              UTF8String(("m" + std::to_string(n)).c_str()));
}

// Lists the data ids in index order; an empty set gives an empty list.
std::vector<std::string> Ids(const GeomProcessMessageSet& set)
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < set.Size(); ++i) {
        ids.push_back(U8(set[i].DataId()));
    }
    return ids;
}

using IdList = std::vector<std::string>;

TEST(GeomProcessMessageSet, KeepsOrderAndDuplicates)
{
    GeomProcessMessageSet set;
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.Size(), 0u);
    set.Add(Numbered(0));
    set.Add(Numbered(0));
    set.Add(Numbered(1));
    EXPECT_FALSE(set.IsEmpty());
    EXPECT_EQ(Ids(set), (IdList{"m0", "m0", "m1"}));
    EXPECT_EQ(U8(set.At(2).DataId()), "m1");

    // Removes one entry by position, not every equal one: the second "m0" moves down to index 0.
    set.Delete(0);
    EXPECT_EQ(Ids(set), (IdList{"m0", "m1"}));
    // An index past the end is ignored: with two entries, Delete(2) leaves both, whereas At throws
    // for such an index.
    set.Delete(set.Size());
    EXPECT_EQ(Ids(set), (IdList{"m0", "m1"}));
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
}

TEST(GeomProcessMessageSet, AtPastTheEndThrowsInvalidVectorSubscript)
{
    GeomProcessMessageSet set;
    set.Add(Numbered(0));
    try {
        // Size() is the first invalid index: with one entry, At(1) must throw.
        set.At(set.Size());
        FAIL() << "nothing thrown";
    } catch (const std::out_of_range& e) {
        // The exact text is required; what std::vector::at would say depends on the standard
        // library.
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    EXPECT_THROW(GeomProcessMessageSet().At(0), std::out_of_range);
}

TEST(GeomProcessMessageSet, AppendAddsCopiesInOrderAndMayAppendItself)
{
    GeomProcessMessageSet set;
    set.Add(Numbered(0));
    GeomProcessMessageSet more;
    more.Add(Numbered(1));
    more.Add(Numbered(2));
    set.Append(more);
    EXPECT_EQ(Ids(set), (IdList{"m0", "m1", "m2"}));
    EXPECT_EQ(Ids(more), (IdList{"m1", "m2"}));

    set.Append(GeomProcessMessageSet());
    EXPECT_EQ(set.Size(), 3u);

    // Appending a set to itself doubles it; the source is not read while it
    // grows.
    set.Append(set);
    // Three entries become six. A loop that ran up to the set's growing size would never finish.
    EXPECT_EQ(Ids(set), (IdList{"m0", "m1", "m2", "m0", "m1", "m2"}));
}

TEST(GeomProcessMessageSet, CopiesAreDeepAndAMovedFromSetIsEmpty)
{
    GeomProcessMessageSet source;
    source.Add(Numbered(0));
    GeomProcessMessageSet copy(source);
    copy.Add(Numbered(1));
    EXPECT_EQ(source.Size(), 1u);
    // Different addresses show that the copy holds messages of its own.
    EXPECT_NE(&copy[0], &source[0]);

    GeomProcessMessageSet assigned;
    assigned = copy;
    EXPECT_EQ(Ids(assigned), (IdList{"m0", "m1"}));
    GeomProcessMessageSet& alias = assigned;
    assigned = alias;
    EXPECT_EQ(Ids(assigned), (IdList{"m0", "m1"}));

    GeomProcessMessageSet moved(std::move(source));
    EXPECT_EQ(Ids(moved), (IdList{"m0"}));
    // A moved-from set has to be empty and not merely valid, and the assignment below fills it
    // again with two entries.
    EXPECT_TRUE(source.IsEmpty());
    source = copy;
    EXPECT_EQ(source.Size(), 2u);

    GeomProcessMessageSet moveAssigned;
    moveAssigned = std::move(copy);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(moveAssigned.Size(), 2u);
}

}  // namespace
}  // namespace Zel::test
