// Util: paths, file-problem events, body type names, the sub-object and
// sub-entity maps, custom properties, UUIDs and box projection.
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/CustomProperty.h"
#include "zel/core/DataIdToPersistentIdMap.h"
#include "zel/core/ObjectUuid.h"
#include "zel/events/EventManager.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/model/FileProperties.h"
#include "zel/model/SubEntityToStylesMap.h"
#include "zel/model/Util.h"

namespace Zel::test {
namespace {

// Ids are added without the uniqueness check so that a path may repeat one: {"", ""} in the table
// below needs both entries to yield a single separator.
IdSet Path(const std::vector<std::string>& ids)
{
    IdSet path;
    for (const std::string& id : ids) {
        path.AddWithoutUniquenessCheck(Bytes(id));
    }
    return path;
}

// The separator stands between neighbours only, so n ids give n - 1 of them, and empty ids still
// count: {"a", "", "c"} with "-" becomes "a--c". An empty path gives an empty text.
TEST(UtilConvertPathToAString, Table)
{
    struct Case {
        // Ids, separator and result are std::string so that they can hold zero bytes. In the last
        // row a 3-byte id, a 1-byte separator and "z" must join to 5 bytes.
        std::vector<std::string> ids;
        std::string separator;
        std::string expected;
    } cases[] = {
        {{"a", "b", "c"}, "/", "a/b/c"},
        {{"only"}, "/", "only"},
        {{}, "/", ""},
        {{"root", "asm", "part"}, "-", "root-asm-part"},
        {{"a", "b"}, "", "ab"},
        {{"a", "", "c"}, "-", "a--c"},
        {{"", ""}, "|:|", "|:|"},
        {{"a", "b"}, "\xC2\xBB", "a\xC2\xBB" "b"},
        {{std::string("x\0y", 3), "z"}, std::string("\0", 1), std::string("x\0y\0z", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected " + c.expected);
        // The old text has to be replaced, not appended to, even when the path is empty.
        UTF8String text("previous content");
        Util::ConvertPathToAString(Path(c.ids), text, Bytes(c.separator));
        EXPECT_EQ(Std(text), c.expected);
    }
}

// The output may be the separator itself.
TEST(UtilConvertPathToAString, OutputAliasingTheSeparator)
{
    UTF8String separator("+");
    // An implementation that cleared the output before reading the separator would lose the "+"
    // and produce "abc".
    Util::ConvertPathToAString(Path({"a", "b", "c"}), separator, separator);
    EXPECT_EQ(Std(separator), "a+b+c");
}

// Keeps a clone of every exception event; any other kind is a failure.
class RecordingEventManager : public EventManager {
public:
    void FireEvent(const WorkdataEvent*) const override { ADD_FAILURE() << "workdata event"; }
    void FireEvent(const TranslationEndEvent*) const override { ADD_FAILURE() << "end event"; }
    void FireEvent(const ObjectProcessEvent*) const override { ADD_FAILURE() << "object event"; }
    // The event is copied, so the checks made after the call do not depend on how long the fired
    // event lives.
    void FireEvent(const ExceptionEvent* event) const override { fired.push_back(*event); }
    void FireEvent(const TranslationStartEvent*) const override { ADD_FAILURE() << "start event"; }

    // Mutable because the FireEvent overloads are const and the test holds the manager as a const
    // object.
    mutable std::vector<ExceptionEvent> fired;
};

TEST(UtilAddFileException, FiresOneEventWithTheFileError)
{
    const RecordingEventManager manager;
    // The role matters only as a value that must come back unchanged from Reporter.
    const auto reporter = static_cast<ComponentRoleEnum>(3);
    Util::AddFileException(&manager, reporter, u"C:/models/a.dwg", FileException::kFileError_VersionNotSupport);
    // Stops the test here if nothing was recorded, since fired[0] is read next.
    ASSERT_EQ(manager.fired.size(), 1u);
    // The cast succeeds only if the stored copy of the event still carries a FileException, not
    // just its base part.
    const auto* error = dynamic_cast<const FileException*>(manager.fired[0].ExceptionObject());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ErrorCode(), FileException::kFileError_VersionNotSupport);
    EXPECT_EQ(Std(UTF8String(error->FileName())), "C:/models/a.dwg");
    EXPECT_EQ(error->Reporter(), reporter);
    EXPECT_EQ(manager.fired[0].EventSeverity(), Event::kEventSeverity_Exception);

    // A null manager means there is nobody to tell. The call has to return normally, and there is
    // no result to check.
    Util::AddFileException(nullptr, reporter, u"a.dwg", FileException::kFileError_FileNotFound);
}

// Takes a plain integer so that the table can also pass values such as 5 and -1.
class TypedBrep : public BrepDouble {
public:
    explicit TypedBrep(int32_t type) : m_type(type) {}
    BrepTypeEnum BrepType_ex() const override { return static_cast<BrepTypeEnum>(m_type); }

private:
    int32_t m_type;
};

TEST(UtilBrepTypeToString, Table)
{
    // Only 2, 3 and 4 have names of their own; all other values in the table, negative ones
    // included, fall back to "Body".
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Body"}, {1, "Body"}, {2, "Solid"}, {3, "Surface"}, {4, "Wire"}, {5, "Body"}, {-1, "Body"},
    };
    for (const auto& [type, text] : cases) {
        TypedBrep brep(type);
        EXPECT_EQ(Std(Util::BrepTypeToString(&brep)), text) << "type " << type;
    }
    BrepDouble plain;
    EXPECT_EQ(Std(Util::BrepTypeToString(&plain)), "Body");
}

class FixedId : public IGlobalObjectId {
public:
    UTF8String GlobalId() override { return "global-7"; }
};

TEST(UtilCreateGlobalEntityId, AsksTheSource)
{
    FixedId fixed;
    EXPECT_EQ(Std(Util::CreateGlobalEntityId(fixed)), "global-7");
    ObjectUuid random;
    // The same source is asked twice and must give two different ids, so CreateGlobalEntityId may
    // not remember an earlier answer.
    EXPECT_NE(Std(Util::CreateGlobalEntityId(random)), Std(Util::CreateGlobalEntityId(random)));
}

TEST(UtilMaps, EmptyEntriesLeaveTheMapsAlone)
{
    EditableDataIdToPersistentIdMap persistent;
    // An empty set of ids must not create an entry, or the map would report a sub-object with
    // nothing behind it.
    Util::CreateSubObjectIdsMap("face-1", PersistentIdSetSet(), persistent);
    EXPECT_TRUE(persistent.IsEmpty());
    PersistentIdSet one;
    one.Add(12);
    PersistentIdSetSet ids;
    ids.Add(one);
    Util::CreateSubObjectIdsMap("face-1", ids, persistent);
    ASSERT_EQ(persistent.SubObjectCount(), 1u);
    EXPECT_EQ(persistent.PersistentID("face-1").Size(), 1u);

    SubEntityToStylesMap styles;
    // SubEntityToStylesMap::SetStyles does store an empty set as an entry, so the skipping has to
    // happen in the utility before the map is called.
    Util::CreateSubentityIdAttributeMap("edge-1", IdSet(), styles);
    EXPECT_TRUE(styles.IsEmpty());
    IdSet red;
    red.AddWithUniquenessCheck("red");
    Util::CreateSubentityIdAttributeMap("edge-1", red, styles);
    EXPECT_EQ(styles.SubEntityCount(), 1u);
    EXPECT_EQ(Std(styles.Styles("edge-1")[0]), "red");
}

// Custom properties, each with the answer CustomProp gives for it.
class ListedProperties : public FileProperties {
public:
    // With specified set to false the property still takes up an index, but CustomProp answers no
    // for it.
    void Add(CustomProperty property, bool specified = true) { m_entries.emplace_back(std::move(property), specified); }

    uint32_t CustomPropertyCount() const override { return static_cast<uint32_t>(m_entries.size()); }
    IsValueSpecifiedEnum CustomProp(uint32_t index, CustomProperty& property) const override
    {
        // at() throws for an index past the end, so a search that ignores CustomPropertyCount
        // fails visibly.
        if (!m_entries.at(index).second) {
            return kIsValueSpecified_No;
        }
        property = m_entries.at(index).first;
        return kIsValueSpecified_Yes;
    }

private:
    std::vector<std::pair<CustomProperty, bool>> m_entries;
};

// Searching for "Area" must pass over index 0 (an integer), index 1 (not answered) and index 2
// (different case) and stop at index 3 with 2.5; the later 9.0 is never the result.
TEST(UtilFindCustomProp, FirstDoubleOfThatName)
{
    ListedProperties properties;
    properties.Add(CustomProperty(u"Area", int32_t{3}));
    properties.Add(CustomProperty(u"Area", 7.0), false);  // not answered
    properties.Add(CustomProperty(u"area", 1.0));
    properties.Add(CustomProperty(u"Area", 2.5));
    properties.Add(CustomProperty(u"Area", 9.0));
    properties.Add(CustomProperty(u"Label", UTF16String(u"x")));

    double value = -1.0;
    EXPECT_EQ(Util::FindCustomProp(&properties, u"Area", value), kIsValueSpecified_Yes);
    EXPECT_EQ(value, 2.5);

    // The four misses and near misses are checked against one seed: a text property, an unknown
    // name and a null list must each answer no, and value must still be -1.0 at the end.
    value = -1.0;
    EXPECT_EQ(Util::FindCustomProp(&properties, u"Label", value), kIsValueSpecified_No);
    EXPECT_EQ(Util::FindCustomProp(&properties, u"Volume", value), kIsValueSpecified_No);
    EXPECT_EQ(Util::FindCustomProp(nullptr, u"Area", value), kIsValueSpecified_No);
    EXPECT_EQ(value, -1.0);
}

// An accepted text comes back in lower case with four hyphens and no braces, whichever form it
// had; an empty result means it was rejected. Braces must come as a pair, and surrounding spaces
// or extra digits are not tolerated.
TEST(UtilIsUUID, AcceptedAndRejectedForms)
{
    const std::string canonical = "0123abcd-0000-0000-0000-00000000000f";
    const std::pair<std::string, std::string> cases[] = {
        {"{0123ABCD-0000-0000-0000-00000000000F}", canonical},
        {"0123ABCD00000000000000000000000F", canonical},
        {"{0123abcd00000000000000000000000f}", canonical},
        {canonical, canonical},
        {"A0B1C2D3-E4F5-a6b7-c8d9-eaFbFcFdFeFf", "a0b1c2d3-e4f5-a6b7-c8d9-eafbfcfdfeff"},
        {"0123abcd0000-0000-0000-00000000000f", ""},   // "-" chosen at the 8th digit
        {"0123abcd-00000000-0000-00000000000f", ""},   // all four or none
        {"0123abcd-0000-0000-0000-00000000000f-", ""},
        {"{0123abcd-0000-0000-0000-00000000000f", ""},  // no closing brace
        {"0123abcd-0000-0000-0000-00000000000f}", ""},
        {"0123abcd-0000-0000-0000-00000000000f ", ""},
        {" 0123abcd-0000-0000-0000-00000000000f", ""},
        {"0123abcg-0000-0000-0000-00000000000f", ""},
        {"0123abcd-0000-0000-0000-00000000000", ""},
        {"0123abcd-0000-0000-0000-00000000000ff", ""},
        {"0123abcd-0000+0000-0000-00000000000f", ""},
        {"{}", ""},
        {"{", ""},
        {"", ""},
        {canonical + std::string("\0junk", 5), canonical},  // read up to the first zero byte
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Std(Util::IsUUID(Bytes(text))), expected) << "text \"" << text << "\"";
    }
}

// Vectors computed independently (a general-purpose SHA-1 and the standard
// name-based UUID routine of another language).
TEST(UtilGenerateUUID, NameBasedVectors)
{
    struct Case {
        // The last two rows expect the same UUID: space and name are read up to their first zero
        // character, so "ab\0cd" counts as "ab" and "x\0y" as "x". The third row covers a
        // surrogate pair and a non-ASCII letter.
        UTF16String space;
        UTF16String name;
        const char* expected;
    } cases[] = {
        {u"Site", u"wall-17", "25755c5e-91b1-5ab3-892b-c5c2d71f9424"},
        {u"", u"", "db0be55f-cb6f-5027-a3c5-ad11c4f8ba7e"},
        {u"\U0001D11EZone", u"\u00e9-1", "ceb919b8-013a-5ef2-8e2b-eee6e07b510a"},
        {u"ab", u"x", "02e0c737-0d25-5933-b45d-d28508c97500"},
        {UTF16String(u"ab\0cd", 5), UTF16String(u"x\0y", 3), "02e0c737-0d25-5933-b45d-d28508c97500"},
    };
    for (const Case& c : cases) {
        const std::string uuid = Std(UTF8String(Util::GenerateUUID(c.space, c.name)));
        EXPECT_EQ(uuid, c.expected);
        EXPECT_EQ(Std(UTF8String(Util::GenerateUUID(c.space, c.name))), uuid) << "same on every call";
        // Must hold before positions 14 and 19 are read below.
        ASSERT_EQ(uuid.size(), 36u);
        // Position 14 follows 8 digits, a hyphen, 4 digits and a hyphen: it is the version digit,
        // 5 for a name-based UUID using SHA-1.
        EXPECT_EQ(uuid[14], '5');
        // Position 19 opens the fourth group. The two top bits of that digit are the variant 10,
        // which leaves 8, 9, a or b; the first row has 8.
        EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos);
    }
}

TEST(UtilGenerateUUID, RandomDiffersEveryCall)
{
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::string uuid = Std(UTF8String(Util::GenerateUUID()));
        // IsUUID returns the canonical form, so equality shows that the generated text is already
        // lower case, hyphenated and without braces.
        EXPECT_EQ(Std(Util::IsUUID(Bytes(uuid))), uuid) << "canonical";
        EXPECT_EQ(uuid[14], '4');
        seen.insert(uuid);
    }
    // A repeated UUID would be absorbed by the set and leave fewer than 8.
    EXPECT_EQ(seen.size(), 8u);
}

TEST(UtilProjectBoundingBox, Table)
{
    // In the tilted row, y is (0, 1, -1) scaled to length 1, so a corner lies at (y - z) * 0.7071.
    // Corners (0, 1, 0) and (0, 0, 1) give the two extremes, while both given corners give 0:
    // projecting just those two would not be enough.
    const double half = std::sqrt(0.5);
    struct Case {
        const char* what;
        std::array<double, 3> corner1, corner2, origin, normal, xDirection;
        // The rows list min x, max x, max y, min y. In the moved frame x runs from 0 - 3 to 1 - 3,
        // and y is 2 minus the cube's x, hence {-3, -2, 2, 1}. A normal of length 1e-7 or a zero x
        // direction gives a box of zeros.
        BoundingBox2D expected;
    } cases[] = {
        {"unit cube on the xy plane", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 1, 0}},
        {"corners swapped", {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 1, 0}},
        // x along +y, so y is z cross x = -x; a normal of any length.
        {"moved and turned frame", {0, 0, 0}, {1, 1, 1}, {2, 3, 5}, {0, 0, 2}, {0, 1, 0}, {-3, -2, 2, 1}},
        {"tilted plane", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 1, 1}, {1, 0, 0}, {0, 1, half, -half}},
        {"zero normal", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1e-7}, {1, 0, 0}, {0, 0, 0, 0}},
        {"zero x direction", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const BoundingBox2D box = Util::ProjectBoundingBox(c.corner1.data(), c.corner2.data(), c.origin.data(),
                                                           c.normal.data(), c.xDirection.data());
        // Normalising the axes involves roots and divisions, so the results are compared within a
        // small tolerance.
        EXPECT_NEAR(box.minX, c.expected.minX, 1e-12) << c.what;
        EXPECT_NEAR(box.maxX, c.expected.maxX, 1e-12) << c.what;
        EXPECT_NEAR(box.maxY, c.expected.maxY, 1e-12) << c.what;
        EXPECT_NEAR(box.minY, c.expected.minY, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace Zel::test
