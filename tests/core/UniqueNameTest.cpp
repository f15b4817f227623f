// UniqueName: case-insensitively unique names with a per-name counter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zel/core/UniqueName.h"

namespace Zel {
namespace {

// Copies by length into a standard string, which can be compared directly with the expected
// literals.
std::u16string Std(const UTF16String& text)
{
    return std::u16string(text.Value(), text.Length());
}

struct Request {
    const char16_t* name;
    const char16_t* expected;
};

// The order of requests matters: names keeps its counts between them, and between several calls
// with the same object.
void ExpectSequence(UniqueName& names, const std::vector<Request>& requests)
{
    for (const Request& r : requests) {
        EXPECT_EQ(Std(names.MakeUniqueName(UTF16String(r.name))), r.expected)
            << std::string(r.name, r.name + std::char_traits<char16_t>::length(r.name));
    }
}

TEST(UniqueName, LetterCaseDoesNotMakeANameUnique)
{
    UniqueName names;
    // The second request for a name gets suffix 1 and the third 2, each in the letters of its own
    // request. The count includes the first, so it ends at 3.
    ExpectSequence(names, {{u"Wall", u"Wall"}, {u"wall", u"wall1"}, {u"WALL", u"WALL2"}, {u"Door", u"Door"}});
    EXPECT_EQ(names.DuplicateCount(u"wall"), 3u);
    EXPECT_EQ(names.DuplicateCount(u"WaLl"), 3u);
    EXPECT_EQ(names.DuplicateCount(u"door"), 1u);
    EXPECT_EQ(names.DuplicateCount(u"wall1"), 1u);
    EXPECT_EQ(names.DuplicateCount(u"window"), 0u);
}

TEST(UniqueName, TakenCandidatesAreSkippedAndStillCounted)
{
    UniqueName names;
    names.SetDelimiter(u"_");
    // The second "Wall" would be "Wall_1", which is taken, so it moves on to 2 and the count rises
    // to 3. "Wall_2" is now registered itself, so "wall_2" gets a suffix of its own.
    ExpectSequence(names, {{u"Wall_1", u"Wall_1"}, {u"Wall", u"Wall"}, {u"Wall", u"Wall_2"}, {u"wall_2", u"wall_2_1"}});
    EXPECT_EQ(names.DuplicateCount(u"Wall"), 3u);
    EXPECT_EQ(names.DuplicateCount(u"Wall_2"), 2u);
}

TEST(UniqueName, EmptyNamesRefreshAndDelimiterChanges)
{
    UniqueName names;
    EXPECT_TRUE(names.MakeUniqueName(UTF16String()).IsEmpty());
    EXPECT_TRUE(names.MakeUniqueName(UTF16String()).IsEmpty());
    EXPECT_EQ(names.DuplicateCount(UTF16String()), 0u);

    ExpectSequence(names, {{u"Wall", u"Wall"}, {u"Wall", u"Wall1"}});
    // Changing the delimiter keeps the counts, so numbering goes on with 2.
    names.SetDelimiter(u" #");
    ExpectSequence(names, {{u"Wall", u"Wall #2"}});

    names.Refresh();
    EXPECT_EQ(names.DuplicateCount(u"Wall"), 0u);
    // The delimiter survives a refresh.
    ExpectSequence(names, {{u"Wall", u"Wall"}, {u"wall", u"wall #1"}});
}

}  // namespace
}  // namespace Zel
