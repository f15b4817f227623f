// IFC entity classification: the entity tests against the class hierarchy,
// relationship names, schema names and the current schema version.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <clocale>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TextHelpers.h"
#include "zel/properties/AECSourceTypeUtils.h"

namespace Zel::test {
namespace {

namespace IFC = AECSourceTypeUtils::IFC;

// Checks the classification functions by running them over tables expanded from the library's own
// .def files and comparing the answers with a plain walk up the parent rows. EntityTests pairs an
// entity name with its function, ParentOf gives the rows, and IsBelowOrSame works out the expected
// answer. Fixed cases then cover spelling, ill-formed text, schema names and relationships. The C
// locale and the schema version are process-wide state, so the tests that change them put them
// back before the next test runs.
struct EntityTest {
    std::string entity;
    bool (*test)(const UTF8String&);
};

// Built on the first call and shared from then on. The macro is defined just before the include
// and removed after it, so a row such as Wall becomes {"Wall", &IFC::IsWall}.
const std::vector<EntityTest>& EntityTests()
{
    static const std::vector<EntityTest> tests = {
#define ZEL_IFC_ENTITY(Entity) {#Entity, &IFC::Is##Entity},
#include "zel/properties/IFCEntityTests.def"
#undef ZEL_IFC_ENTITY
    };
    return tests;
}

// The rows of the hierarchy, read here on their own so that the library's
// index is checked against a plain walk.
const std::map<std::string, std::string>& ParentOf()
{
    // Keys are lower case and carry the ifc prefix, and a root's parent is the empty string. A
    // name listed twice would count once in the map, so the size check in HierarchyShape would
    // notice the difference.
    static const std::map<std::string, std::string> rows = {
#define ZEL_IFC_PARENT(name, parent) {name, parent},
#include "zel/properties/IFCParentTable.def"
#undef ZEL_IFC_PARENT
    };
    return rows;
}

// Climbs from name towards the root and compares at each step, so a name counts as its own
// ancestor. The name must have a row, because at() throws for an unknown key. The ancestor needs
// none: it is then simply not met on the way.
bool IsBelowOrSame(const std::string& name, const std::string& ancestor)
{
    // The empty parent of a root ends the walk before it is looked up or compared. A cycle in the
    // rows would keep this loop running for good.
    for (std::string up = name; !up.empty(); up = ParentOf().at(up)) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char above 0x7F may have.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Lower(std::string text)
{
    // Taken as unsigned char for the same reason as in Upper. The result matches the keys of
    // ParentOf once ifc is put in front.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(IFCClassificationTest, HierarchyShape)
{
    // Both sizes are fixed on purpose: adding or dropping a row in either .def file means changing
    // the number here. Two tested entities have no row, so at least five of the 229 rows have no
    // test of their own.
    EXPECT_EQ(ParentOf().size(), 229u);
    EXPECT_EQ(EntityTests().size(), 226u);
    size_t longest = 0;
    for (const auto& [name, parent] : ParentOf()) {
        size_t steps = 0;
        // Counts the parents above a name, so a root gives 0. The longest count of 8 below means a
        // chain of nine names.
        for (std::string up = name; !ParentOf().at(up).empty(); up = ParentOf().at(up)) {
            ++steps;
        }
        longest = std::max(longest, steps);
        // Holds for every row, so the hierarchy has a single top and no branch ends elsewhere.
        EXPECT_TRUE(IFC::IsRoot(UTF8String(name.c_str()))) << name;
    }
    EXPECT_EQ(longest, 8u);
    // None of these is a key of the hierarchy. The first two still have an entity test of their
    // own, which NamesWithoutRows covers.
    for (const char* other : {"ifcmappeditem", "ifccolourrgb", "ifcbuildingelement", "ifc", "", "wall"}) {
        EXPECT_FALSE(IFC::IsRoot(other)) << other;
    }
}

// Every entity test against every name of the hierarchy, written as the
// files write them (Ifc + the entity) and shouted with spaces.
TEST(IFCClassificationTest, EntityTestsFollowTheHierarchy)
{
    for (const EntityTest& e : EntityTests()) {
        // Brings the entity to the form of the row keys: WallStandardCase becomes
        // ifcwallstandardcase.
        const std::string ancestor = "ifc" + Lower(e.entity);
        const bool hasRow = ParentOf().count(ancestor) != 0;
        // Exactly these two entities may lack a row. A mistyped name in either .def file would
        // show up here as a missing row.
        EXPECT_EQ(hasRow, e.entity != "MappedItem" && e.entity != "ColourRgb") << e.entity;
        EXPECT_TRUE(e.test(UTF8String(("Ifc" + e.entity).c_str()))) << e.entity;
        // Wall is tried as " IFC WALL ", so spaces at the front, in the middle and at the end must
        // all be dropped and case ignored.
        EXPECT_TRUE(e.test(UTF8String((" IFC " + Upper(e.entity) + " ").c_str()))) << e.entity;
        // One extra letter must fail, which rules out a test that compares only the beginning of
        // the name.
        EXPECT_FALSE(e.test(UTF8String(("Ifc" + e.entity + "X").c_str()))) << e.entity;
        // Crosses 226 entities with 229 names, 51754 pairs, so a wrong link anywhere in the
        // library's index shows up as a named pair.
        for (const auto& [name, parent] : ParentOf()) {
            // An entity without a row has nothing below it, so its test must refuse every name of
            // the hierarchy.
            const bool expected = hasRow && IsBelowOrSame(name, ancestor);
            EXPECT_EQ(e.test(UTF8String(name.c_str())), expected) << e.entity << " of " << name;
            // The general function must agree with the dedicated one. It takes the ancestor first
            // and the tested name second; swapping them would ask the opposite question.
            EXPECT_EQ(IFC::IsSameOrAncestorOfSourceType(UTF8String(ancestor.c_str()), UTF8String(name.c_str())),
                      expected || name == ancestor)
                << e.entity << " of " << name;
        }
    }
}

TEST(IFCClassificationTest, SameOrAncestorCases)
{
    // In the first case the spaces go and the case is lowered, giving ifcwallstandardcase, whose
    // parents lead up to ifcbuiltelement. Equality is enough without rows, which is why two empty
    // names match while an empty ancestor does not match IfcWall.
    const struct {
        const char* ancestor;
        const char* sourceType;
        bool expected;
    } cases[] = {
        {"IfcBuiltElement", "IFC Wall  Standard Case", true},
        {"IfcWall", "IfcBuiltElement", false},      // upward only
        {"IfcBuildingElement", "IfcWall", false},   // the ancestor has no row
        {"IfcFoo", "ifcfoo", true},                 // equal names need no row
        {"", "", true},
        {"", "IfcWall", false},
        {"IfcRoot", "IfcStructuralCurveMemberVarying", true},
        {"IfcProduct", "IfcZone", false},           // a group, not a product
        {"IfcWall", "Ifc\tWall", false},            // only spaces go
        {"IfcFo\xc3\xa9", "IFCFO\xc3\xa9", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IFC::IsSameOrAncestorOfSourceType(c.ancestor, c.sourceType), c.expected)
            << c.ancestor << " / " << c.sourceType;
    }
}

// These two entities are recognised by their own name alone, with the usual freedom in case and
// spaces. Having no parent, they are not below IfcRoot either.
TEST(IFCClassificationTest, NamesWithoutRows)
{
    EXPECT_TRUE(IFC::IsMappedItem("IfcMappedItem"));
    EXPECT_TRUE(IFC::IsMappedItem("ifc mapped item"));
    EXPECT_FALSE(IFC::IsMappedItem("IfcRoot"));
    EXPECT_FALSE(IFC::IsMappedItem("IfcMappedItems"));
    EXPECT_TRUE(IFC::IsColourRgb("IfcColourRGB"));
    EXPECT_TRUE(IFC::IsColourRgb("Ifc Colour Rgb"));
    EXPECT_FALSE(IFC::IsColourRgb("IfcColourRgbList"));
    EXPECT_FALSE(IFC::IsRoot("IfcColourRgb"));
}

// Names come from files: text that is not well-formed denotes nothing, and a
// long name is read to its end and no further.
TEST(IFCClassificationTest, IllFormedAndLongNames)
{
    // The bytes C1 AC carry the bits of 6C, the code of 'l'. A decoder that accepted the longer
    // form would read this as IfcWall.
    const std::string overlongL = "IfcWa\xc1\xacl";  // 'l' in an overlong form
    // The lengths 8 and 16 are given because a string built from the bare literal would stop at
    // the first NUL and become a plain IfcWall, which is a valid name.
    const std::string names[] = {
        overlongL,
        std::string("IfcWall\0", 8),
        std::string("IfcWall\0Standard", 16),
        "IfcWall\xe2\x82",       // cut off
        "IfcWall\xed\xa0\x80",   // an encoded surrogate
        "\xff" "IfcWall",
    };
    for (const std::string& name : names) {
        const UTF8String text = Bytes(name);
        EXPECT_FALSE(IFC::IsWall(text));
        EXPECT_FALSE(IFC::IsRoot(text));
        // Even compared with itself, ill-formed text gives false, so validity is decided before
        // equality.
        EXPECT_FALSE(IFC::IsSameOrAncestorOfSourceType(text, text));
        // The first three letters are right in most of these names, yet the prefix test also
        // refuses them: the whole text has to be well-formed.
        EXPECT_FALSE(IFC::IsIFCType(text));
        EXPECT_EQ(IFC::ToSourceSchemaVersionsEnum(text), IFC::kSourceSchemaVersion_None);
    }

    const std::string longName = "IfcWall" + std::string(100000, 'a');
    // The name is 100007 characters long and begins with IfcWall. Only its full length tells it
    // apart, while the same length in trailing spaces, two lines down, leaves IfcWall.
    EXPECT_FALSE(IFC::IsWall(Bytes(longName)));
    EXPECT_TRUE(IFC::IsSameOrAncestorOfSourceType(Bytes(longName), Bytes(Upper(longName))));
    EXPECT_TRUE(IFC::IsWall(Bytes("IfcWall" + std::string(100000, ' '))));
    EXPECT_TRUE(IFC::IsIFCType(Bytes(longName)));
}

// Text beyond ASCII is lowered by the library's case mapping (that of the
// C runtime's locale), and what it lowers to is compared like any name.
class IFCLocaleTest : public ::testing::Test {
protected:
    // The locale belongs to the whole process. Resetting it here also covers a skipped or failed
    // test, so later tests lower text under the "C" locale again.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(IFCLocaleTest, NonAsciiNamesAreLoweredByTheCaseMapping)
{
    // A null result means the locale is not installed and the current one was kept. The checks
    // below would then fail for reasons outside the library, so the test is skipped.
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
        GTEST_SKIP() << "no C.UTF-8 locale";
    }
    EXPECT_TRUE(IFC::IsSameOrAncestorOfSourceType("IfcFo\xc3\x89", "ifcfo\xc3\xa9"));  // É and é
    // The Kelvin sign takes three bytes and its lower case one, so the lowered name is shorter
    // than the input and cannot be assumed to keep its length.
    EXPECT_TRUE(IFC::IsStackTerminal("IfcStac\xe2\x84\xaaTerminal"));               // the Kelvin sign lowers to k
    // The é stays part of the name, so this is a longer name than IfcWall and not IfcWall with
    // something ignored.
    EXPECT_FALSE(IFC::IsWall("IfcWall\xc3\xa9"));
    EXPECT_TRUE(IFC::Relationship::IsNests(u"\u0130fcRel Nests"));                  // İ lowers to i
    EXPECT_FALSE(IFC::Relationship::IsNests(u"IfcRelNest\u015a"));                 // ś is no s
}

// Only the first three letters count, in either case, and anything may follow. Unlike the entity
// tests, spaces are not removed first, so " ifc" and "i fc" fail.
TEST(IFCClassificationTest, IsIFCType)
{
    for (const char* yes : {"IFCWALL", "ifc", "IfcAnything at all", "iFc\xc3\xa9"}) {
        EXPECT_TRUE(IFC::IsIFCType(yes)) << yes;
    }
    for (const char* no : {"", "if", "xifc", " ifc", "i fc"}) {
        EXPECT_FALSE(IFC::IsIFCType(no)) << no;
    }
}

// The whole name is compared without regard to case, but spaces count: "IFC 4" and "ifc4 " give
// None. Of the IFC4X3 names only RC1 has a value of its own; the later candidates and the addenda
// share IFC4x3. The _FINAL names fall together with their base version.
TEST(IFCClassificationTest, SchemaNames)
{
    const struct {
        const char* name;
        IFC::SourceSchemaVersionsEnum version;
    } cases[] = {
        {"ifc2x", IFC::kSourceSchemaVersion_IFC2x},
        {"IFC2X_FINAL", IFC::kSourceSchemaVersion_IFC2x},
        {"ifc2x2", IFC::kSourceSchemaVersion_IFC2x2},
        {"Ifc2x2_Final", IFC::kSourceSchemaVersion_IFC2x2},
        {"IFC2X3", IFC::kSourceSchemaVersion_IFC2x3},
        {"IFC4", IFC::kSourceSchemaVersion_IFC4},
        {"ifc4x1", IFC::kSourceSchemaVersion_IFC4x1},
        {"ifc4X2", IFC::kSourceSchemaVersion_IFC4x2},
        {"ifc4x3_rc1", IFC::kSourceSchemaVersion_IFC4x3_RC1},
        {"IFC4X3", IFC::kSourceSchemaVersion_IFC4x3},
        {"ifc4x3_add1", IFC::kSourceSchemaVersion_IFC4x3},
        {"IFC4X3_ADD2", IFC::kSourceSchemaVersion_IFC4x3},
        {"IFC4X3_RC2", IFC::kSourceSchemaVersion_IFC4x3},
        {"ifc4x3_rc3", IFC::kSourceSchemaVersion_IFC4x3},
        {"ifc4x3_rc4", IFC::kSourceSchemaVersion_IFC4x3},
        {"IFC 4", IFC::kSourceSchemaVersion_None},
        {"ifc5", IFC::kSourceSchemaVersion_None},
        {"ifc4 ", IFC::kSourceSchemaVersion_None},
        {"", IFC::kSourceSchemaVersion_None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IFC::ToSourceSchemaVersionsEnum(c.name), c.version) << c.name;
    }
}

// Plays the part of EntityTest for relationships, whose functions take UTF-16 text.
struct RelationshipTest {
    std::string name;
    bool (*test)(const UTF16String&);
};

TEST(IFCClassificationTest, RelationshipsByName)
{
    // Group rows expand to nothing here, because a group accepts several names and would break the
    // one-to-one check below. Both macros must be defined before the include, as the .def file
    // uses both.
    const std::vector<RelationshipTest> tests = {
#define ZEL_IFC_RELATIONSHIP(Rel) {#Rel, &IFC::Relationship::Is##Rel},
#define ZEL_IFC_RELATIONSHIP_GROUP(Rel)
#include "zel/properties/IFCRelationshipTests.def"
#undef ZEL_IFC_RELATIONSHIP_GROUP
#undef ZEL_IFC_RELATIONSHIP
    };
    EXPECT_EQ(tests.size(), 45u);  // and IsDecomposes
    for (const RelationshipTest& r : tests) {
        for (const RelationshipTest& other : tests) {
            // Compares addresses, not names, so both loop variables must stay references into the
            // same vector; with a copy, no pair would ever count as the same.
            const bool same = &r == &other;
            // Each of the 2025 pairs must match only on the diagonal: relationship functions
            // compare one exact name and follow no hierarchy.
            EXPECT_EQ(r.test(UTF16String(Bytes("IfcRel" + other.name))), same) << r.name << " " << other.name;
        }
        EXPECT_TRUE(r.test(UTF16String(Bytes("IFC REL " + Upper(r.name))))) << r.name;
        EXPECT_FALSE(r.test(UTF16String(Bytes("IfcRel" + r.name + "X")))) << r.name;
    }
    EXPECT_TRUE(IFC::Relationship::IsAggregates(u"IfcRel Aggregates"));
    EXPECT_FALSE(IFC::Relationship::IsAggregates(u"IfcRelAggregatesX"));
    EXPECT_FALSE(IFC::Relationship::IsAggregates(u"IfcRel\tAggregates"));
    // The name of one relationship begins with that of another, so the shorter one's function must
    // refuse the longer name.
    EXPECT_TRUE(IFC::Relationship::IsSpaceBoundary1stLevel(u"IfcRelSpaceBoundary1stLevel"));
    EXPECT_FALSE(IFC::Relationship::IsSpaceBoundary(u"IfcRelSpaceBoundary1stLevel"));
}

// This group function accepts five member names in any case, but not IfcRelDecomposes itself, nor
// a relationship outside the group.
TEST(IFCClassificationTest, Decomposes)
{
    for (const char16_t* yes : {u"IfcRelAggregates", u"IfcRelAdheresToElement", u"IFCRELNESTS",
                                u"IfcRelProjectsElement", u"IfcRelVoidsElement"}) {
        EXPECT_TRUE(IFC::Relationship::IsDecomposes(yes));
    }
    EXPECT_FALSE(IFC::Relationship::IsDecomposes(u"IfcRelDecomposes"));
    EXPECT_FALSE(IFC::Relationship::IsDecomposes(u"IfcRelFillsElement"));
}

TEST(IFCClassificationTest, IllFormedRelationshipNames)
{
    // The length 12 keeps the NUL after the 11 letters of IfcRelNests. The next two names hold
    // half of a surrogate pair, one at the end and one at the start.
    const std::u16string names[] = {
        std::u16string(u"IfcRelNests\0", 12),
        u"IfcRelNests\xd800",
        u"\xdc00IfcRelNests",
        u"IfcRel\xd800\xdc00Nests",  // well-formed, but not a relationship
    };
    for (const std::u16string& name : names) {
        // The size is passed along because reading from the pointer alone would stop at the
        // embedded NUL and leave a valid name.
        const UTF16String text(name.data(), name.size());
        EXPECT_FALSE(IFC::Relationship::IsNests(text));
        EXPECT_FALSE(IFC::Relationship::IsDecomposes(text));
    }
    // A thousand leading spaces are dropped like a single one.
    EXPECT_TRUE(IFC::Relationship::IsNests(UTF16String(std::u16string(1000, u' ').append(u"IfcRelNests").c_str())));
}

// The version is a host's setting only: classification answers the same for
// every value, values outside the enumeration included.
class IFCSchemaVersionTest : public ::testing::Test {
protected:
    // The version is one value for the whole process, so it is reset after the test even when an
    // expectation fails.
    void TearDown() override { IFC::SetSourceSchemaVersion(IFC::kSourceSchemaVersion_None); }
};

TEST_F(IFCSchemaVersionTest, StoredUnchangedAndIgnoredByClassification)
{
    // Relies on every earlier test that sets the version having put it back to None.
    EXPECT_EQ(IFC::SourceSchemaVersion(), IFC::kSourceSchemaVersion_None);
    // Both answers are taken before the version changes, so the loop compares the library with
    // itself and needs no expected value of its own.
    const bool wall = IFC::IsWall("IfcWallStandardCase");
    const bool ancestor = IFC::IsSameOrAncestorOfSourceType("IfcBuiltElement", "IfcBeam");
    for (const int32_t version : {3, 8, 99, -1}) {
        IFC::SetSourceSchemaVersion(static_cast<IFC::SourceSchemaVersionsEnum>(version));
        EXPECT_EQ(IFC::SourceSchemaVersion(), version);
        EXPECT_EQ(IFC::IsWall("IfcWallStandardCase"), wall);
        EXPECT_EQ(IFC::IsSameOrAncestorOfSourceType("IfcBuiltElement", "IfcBeam"), ancestor);
    }
}

// Four threads write the shared version while all of them read it and classify. It checks that no
// torn or foreign value is seen and that classification stays right meanwhile.
TEST(IFCClassificationConcurrencyTest, VersionSetAndReadWhileClassifying)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::atomic<bool> wrong{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because it changes as the loop goes on. wrong is shared by
        // reference, which holds since the threads are joined before it goes out of scope.
        threads.emplace_back([t, &wrong] {
            const auto mine = static_cast<IFC::SourceSchemaVersionsEnum>(t + 1);
            for (int i = 0; i < kRounds; ++i) {
                IFC::SetSourceSchemaVersion(mine);
                const int32_t seen = IFC::SourceSchemaVersion();
                // A thread reads after its own write, so it may see another thread's version, but
                // only one from 1 to 4.
                if (seen < 1 || seen > kThreads || !IFC::IsWall("IfcWallStandardCase") ||
                    IFC::IsWall("IfcBeam")) {
                    wrong = true;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        // Joining comes before the flag is read, so every round is counted. Destroying a thread
        // that is still joinable would end the program.
        thread.join();
    }
    EXPECT_FALSE(wrong.load());
    // A plain TEST has no TearDown, so the version is put back by hand.
    IFC::SetSourceSchemaVersion(IFC::kSourceSchemaVersion_None);
}

}  // namespace
}  // namespace Zel::test
