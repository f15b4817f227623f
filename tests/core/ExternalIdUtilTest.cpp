/*
 * Checks the conversion of an occurrence path, an ordered list of ids, into one bracketed text of
 * quoted ids separated by commas. A call gets the path, an optional event manager, the component
 * to report and an output text, and its answer says whether the text was written. A path with ids
 * converts and fires nothing. An empty path leaves the output alone, answers false and, if there
 * is a manager, fires one warning.
 */
#include "zel/core/ExternalIdUtil.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RecordingEventManager.h"
#include "zel/events/Event.h"
#include "zel/events/EventManager.h"
#include "zel/events/GeneralWarningEvent.h"

namespace Zel {
namespace {

// The ids go in without a uniqueness check, so the path keeps them exactly in the order given.
IdSet Path(std::initializer_list<const char*> ids)
{
    IdSet path;
    for (const char* id : ids) {
        path.AddWithoutUniquenessCheck(id);
    }
    return path;
}

using test::RecordingEventManager;

TEST(ExternalIdUtilTest, TextOfOccurrencePaths)
{
    const struct {
        IdSet path;
        std::string text;
    } cases[] = {
        {Path({"a", "b", "c"}), R"(["a","b","c"])"},
        {Path({"a"}), R"(["a"])"},
        {Path({"", "x"}), R"(["","x"])"},
        {Path({""}), R"([""])"},
        // Copied byte for byte: quotes, commas, backslashes and UTF-8 stay.
        {Path({"say \"hi\"", "1,2", "back\\slash"}), R"(["say "hi"","1,2","back\slash"])"},
        {Path({"r\xC3\xB6hre", "\xE2\x82\xAC"}), "[\"r\xC3\xB6hre\",\"\xE2\x82\xAC\"]"},
    };
    for (const auto& c : cases) {
        // Starts with other content, so a conversion that appended to the output instead of
        // replacing it would fail.
        UTF8String text("previous");
        EXPECT_TRUE(ExternalIdUtil::ConvertPathToExternalId(c.path, nullptr, kComponentRole_Unspecified, text));
        EXPECT_EQ(std::string(text.Value(), text.Length()), c.text);
    }
    UTF8String thirteen;
    ExternalIdUtil::ConvertPathToExternalId(Path({"a", "b", "c"}), nullptr, kComponentRole_Unspecified, thirteen);
    // Two brackets, three ids of one letter with two quotes each, and two commas: 2 + 9 + 2 = 13.
    EXPECT_EQ(thirteen.Length(), 13u);
}

TEST(ExternalIdUtilTest, IdWithZeroBytesKeepsThem)
{
    IdSet path;
    // The length has to be passed; taken from the pointer alone, the id would end at the zero byte
    // and be just "a".
    path.AddWithoutUniquenessCheck(UTF8String("a\0b", size_t{3}));
    UTF8String text;
    ASSERT_TRUE(ExternalIdUtil::ConvertPathToExternalId(path, nullptr, kComponentRole_Unspecified, text));
    // Seven characters: bracket, quote, a, zero byte, b, quote, bracket. Both sides are built with
    // a length so that the zero byte is compared too.
    EXPECT_EQ(std::string(text.Value(), text.Length()), std::string("[\"a\0b\"]", 7));
}

TEST(ExternalIdUtilTest, EmptyPathWithoutSinkAnswersFalseAndWritesNothing)
{
    UTF8String text("kept");
    EXPECT_FALSE(ExternalIdUtil::ConvertPathToExternalId(IdSet(), nullptr, kComponentRole_Unspecified, text));
    EXPECT_EQ(text, UTF8String("kept"));
}

TEST(ExternalIdUtilTest, EmptyPathFiresOneWarningFromTheGivenComponent)
{
    const RecordingEventManager events;
    // A value cast from a plain number, so the Reporter check shows that the argument is handed
    // through unchanged.
    const auto role = static_cast<ComponentRoleEnum>(42);
    UTF8String text("kept");
    EXPECT_FALSE(ExternalIdUtil::ConvertPathToExternalId(IdSet(), &events, role, text));
    EXPECT_EQ(text, UTF8String("kept"));

    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(events.fired.size(), 1u);
    const auto* warning = dynamic_cast<const GeneralWarningEvent*>(events.fired[0].get());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Reporter(), role);
    EXPECT_EQ(warning->EventSeverity(), Event::kEventSeverity_Warning);
    EXPECT_EQ(warning->Message(nullptr),
              UTF16String(u"ExternalIdUtil::ConvertPathToExternalId(): input occurrence path is empty!"));

    // A path that converts fires nothing.
    EXPECT_TRUE(ExternalIdUtil::ConvertPathToExternalId(Path({"a"}), &events, role, text));
    // The count is still the one from the empty path above.
    EXPECT_EQ(events.fired.size(), 1u);
}

}  // namespace
}  // namespace Zel
