// Property-set checksums: the key texts byte for byte, their independence of
// id order at every level, the short and long forms, and references that
// loop.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "tests/properties/PropertyTestSupport.h"
#include "zel/properties/PropertyChecksumUtil.h"
#include "zel/properties/PropertyDatabase.h"
#include "zel/properties/PropertyRelation.h"
#include "zel/properties/PropertySchema.h"
#include "zel/properties/PropertySet.h"
#include "zel/properties/PropertySingle.h"
#include "zel/properties/PropertyTable.h"

namespace Zel::test {
namespace {

// Builds small property databases in memory, asks PropertyChecksumUtil::PropertySetChecksum for
// the key of a list of ids, and compares that key character by character. The properties come from
// new and go to the test's PropertyDatabase, which destroys them; the Checksum helper then turns
// ids, a version and a start text into the finished key. An expected key reads from left to right:
// the start text, the number of ids, then what the properties write, references included. The two
// version constants choose between the short and the long form.
constexpr auto kShort = static_cast<SnapshotVersionEnum>(6);
// The long form starts between 6 and 7; the -1 used below also gives the long form, while
// kSnapshotVersion_UnInitialized gives the short one.
constexpr auto kLong = static_cast<SnapshotVersionEnum>(7);

// The checksum appends to key, so start comes back at the front of the result and shows whether
// earlier text is kept.
std::string Checksum(const PropertyDatabase* db, std::initializer_list<const char*> ids,
                     SnapshotVersionEnum version = kShort, const char* start = "")
{
    UTF8String key(start);
    PropertyChecksumUtil::PropertySetChecksum(key, Ids(ids), version, db);
    return Std(key);
}

// Ids of properties in the database.
ValueIdSet* RefIds(std::initializer_list<const char*> ids)
{
    // This type makes the checksum look the id up and write the property found; with
    // kValueIdType_Reference it writes the id itself.
    return ValueIds(ids, kValueIdType_PropertyId);
}

PropertySingle* Single(const char* id, const char16_t* name, IValue* value)
{
    return new PropertySingle(UTF8String(id), UTF16String(name), value);
}

// A property of a kind the checksum does not know.
class PluginProperty : public IProperty {
public:
    UTF8String ToString() const override { return "plugin"; }
    UTF8String Id() const override { return "x"; }
    UTF8String SourceType() const override { return ""; }
    IsValueSpecifiedEnum IsVisible(bool&) const override { return kIsValueSpecified_No; }
    // Label, type id and description are filled so that the long form would show them if an
    // unknown kind wrote its extras.
    const UTF16String& Label() const& override { return m_text; }
    const UTF8String& TypeId() const& override { return m_id; }
    const UTF16String& Description() const& override { return m_text; }

private:
    // The getters return references, so the texts must live as long as the object.
    UTF16String m_text{u"text"};
    UTF8String m_id{"type"};
};

// Without ids not even a count of 0 is added, and a null database is accepted.
TEST(PropertyChecksumTest, EmptySetLeavesTheKey)
{
    PropertyDatabase db;
    EXPECT_EQ(Checksum(&db, {}, kShort, "head"), "head");
    EXPECT_EQ(Checksum(nullptr, {}, kShort, "head"), "head");
}

// The long form puts label, type id and description between name and value: 1Width, then the label
// in UTF-8, T, D and 2.500000.
TEST(PropertyChecksumTest, SingleShortAndLongForms)
{
    PropertyDatabase db;
    auto* width = Single("w", u"Width", new ValueDouble(2.5));
    width->SetLabel(u"L\u00e9");
    width->SetTypeId("T");
    width->SetDescription(u"D");
    db.AddProperty(width);
    db.AddProperty(Single("bare", u"Bare", new ValueInt(3)));

    EXPECT_EQ(Checksum(&db, {"w"}, kSnapshotVersion_UnInitialized), "1Width2.500000");
    EXPECT_EQ(Checksum(&db, {"w"}, kShort), "1Width2.500000");
    EXPECT_EQ(Checksum(&db, {"w"}, kLong), "1WidthL\xc3\xa9TD2.500000");
    EXPECT_EQ(Checksum(&db, {"w"}, static_cast<SnapshotVersionEnum>(-1)), "1WidthL\xc3\xa9TD2.500000");
    EXPECT_EQ(Checksum(&db, {"bare"}, kLong), "1Bare3");  // empty extras add nothing
}

TEST(PropertyChecksumTest, IdOrderDoesNotMatterAtAnyLevel)
{
    PropertyDatabase db;
    db.AddProperty(Single("a", u"A", new ValueInt(1)));
    db.AddProperty(Single("b", u"B", new ValueInt(2)));
    // Both sets are named S and their own ids are not written, so equal members give equal text.
    db.AddProperty(new PropertySet("s1", u"S", RefIds({"a", "b"})));
    db.AddProperty(new PropertySet("s2", u"S", RefIds({"b", "a"})));

    EXPECT_EQ(Checksum(&db, {"a", "b"}), "2A1B2");
    EXPECT_EQ(Checksum(&db, {"b", "a"}), "2A1B2");
    // Each member writes the referenced text, then its id type 2.
    EXPECT_EQ(Checksum(&db, {"s1"}), "1SA12B22");
    EXPECT_EQ(Checksum(&db, {"s2"}), Checksum(&db, {"s1"}));
    EXPECT_EQ(Checksum(&db, {"s2", "a"}), Checksum(&db, {"a", "s1"}));
}

TEST(PropertyChecksumTest, UnknownIdsCountButWriteNothing)
{
    PropertyDatabase db;
    db.AddProperty(Single("a", u"A", new ValueInt(1)));
    // The count is that of the ids given, not of the properties found.
    EXPECT_EQ(Checksum(&db, {"a", "missing"}), "2A1");
    EXPECT_EQ(Checksum(&db, {"a", "a"}), "2A1A1");  // duplicates stay
    EXPECT_EQ(Checksum(nullptr, {"a", "b"}), "2");

    db.AddProperty(new PropertySet("s", u"S", RefIds({"missing"})));
    // The member finds no property, yet its id type 2 is still written after the name S.
    EXPECT_EQ(Checksum(&db, {"s"}), "1S2");

    db.AddProperty(new PluginProperty());
    // The property is found, but its kind adds nothing to the count, even in the long form.
    EXPECT_EQ(Checksum(&db, {"x"}, kLong), "1");
}

TEST(PropertyChecksumTest, ValueIdsByType)
{
    PropertyDatabase db;
    db.AddProperty(Single("a", u"A", new ValueInt(1)));
    db.AddProperty(Single("plain", u"P", new ValueId(UTF8String("o1"), kValueIdType_Reference)));
    db.AddProperty(Single("none", u"N", new ValueId(UTF8String("o1"), kValueIdType_None)));
    db.AddProperty(Single("ref", u"R", new ValueId(UTF8String("a"), kValueIdType_PropertyId)));
    db.AddProperty(Single("odd", u"O", new ValueId(UTF8String("o1"), static_cast<ValueIdTypeEnum>(-1))));
    db.AddProperty(Single("null", u"Z", nullptr));

    EXPECT_EQ(Checksum(&db, {"plain"}), "1Po11");
    // Type None writes its number 0 and leaves out the id.
    EXPECT_EQ(Checksum(&db, {"none"}), "1N0");
    EXPECT_EQ(Checksum(&db, {"ref"}), "1RA12");
    // The unknown type -1 is written as an unsigned 32-bit number, again without the id.
    EXPECT_EQ(Checksum(&db, {"odd"}), "1O4294967295");
    EXPECT_EQ(Checksum(&db, {"null"}), "1Z");
}

TEST(PropertyChecksumTest, TableWritesNamesThenValuesRowByRow)
{
    PropertyDatabase db;
    auto* table = new PropertyTable("t", u"Grid");
    table->AddColumnName(u"x");
    table->AddColumnName(u"y");
    table->AddRow(IntRow({1, 2}));
    table->AddRow(IntRow({3, 4}));
    table->AddRow(IntRow({5, 6}));
    table->SetLabel(u"L");
    db.AddProperty(table);

    // Three rows of two columns tell the orders apart: column by column would read 135246.
    EXPECT_EQ(Checksum(&db, {"t"}), "1Gridxy123456");
    EXPECT_EQ(Checksum(&db, {"t"}, kLong), "1GridLxy123456");
}

TEST(PropertyChecksumTest, SetsComplexesAndRelations)
{
    PropertyDatabase db;
    db.AddProperty(Single("a", u"A", new ValueInt(1)));
    auto* complex = new PropertyComplex("c", u"C", UTF16String(u"Desc"), RefIds({"a"}), UTF16String(u"Use"));
    complex->SetTypeId("T");
    db.AddProperty(complex);
    db.AddProperty(new PropertyRelation("r", u"Rel", new ValueId(UTF8String("o1"), kValueIdType_Reference),
                                        ValueIds({"o3", "o2"}, kValueIdType_Reference)));
    db.AddProperty(new PropertySet("empty", u"E", new ValueIdSet()));
    db.AddProperty(new PropertySet("nullset", u"N", nullptr));

    // Short: name, usage name, description, members.
    EXPECT_EQ(Checksum(&db, {"c"}), "1CUseDescA12");
    // Long: the description moves to the extras after the name.
    EXPECT_EQ(Checksum(&db, {"c"}, kLong), "1CTDescUseA12");
    // The single id o1 with its type 1 comes first, then o2 and o3, sorted although given as o3,
    // o2.
    EXPECT_EQ(Checksum(&db, {"r"}), "1Relo11o21o31");
    EXPECT_EQ(Checksum(&db, {"empty", "nullset"}), "2EN");
}

// The id st stands where other kinds write their name; in the long form the description D goes
// between it and the JSON text.
TEST(PropertyChecksumTest, SchemaHasNoName)
{
    PropertyDatabase db;
    auto* schema = new PropertySchema("st", u"{\"a\":1}");
    schema->SetDescription(u"D");
    db.AddProperty(schema);

    EXPECT_EQ(Checksum(&db, {"st"}), "1st{\"a\":1}");
    EXPECT_EQ(Checksum(&db, {"st"}, kLong), "1stD{\"a\":1}");
}

// A property kept as the value of another is written by its own text.
TEST(PropertyChecksumTest, PropertyAsValue)
{
    PropertyDatabase db;
    db.AddProperty(Single("outer", u"Outer", Single("inner", u"Inner", new ValueAString(UTF8String("v")))));
    // The inner property is a value and not a reference, so no id type follows its text.
    EXPECT_EQ(Checksum(&db, {"outer"}), "1OuterInnerv");
}

// References that lead back to a property being written stop there: the
// reference writes only its id type.
TEST(PropertyChecksumTest, CyclicReferencesEnd)
{
    PropertyDatabase db;
    db.AddProperty(new PropertySet("self", u"Self", RefIds({"self"})));
    db.AddProperty(new PropertySet("s1", u"One", RefIds({"s2"})));
    db.AddProperty(new PropertySet("s2", u"Two", RefIds({"s1"})));

    EXPECT_EQ(Checksum(&db, {"self"}), "1Self2");
    // One, then Two, whose reference back to s1 leaves just its type 2, then the type 2 of the
    // reference to s2.
    EXPECT_EQ(Checksum(&db, {"s1"}), "1OneTwo22");
    // Each top-level id starts afresh.
    EXPECT_EQ(Checksum(&db, {"s1", "s2"}), "2OneTwo22TwoOne22");
}

// Files nest property sets as deep as they like; the checksum follows a
// chain of any length without running out of stack.
TEST(PropertyChecksumTest, LongChainOfReferences)
{
    // One nested call per link would mean 100000 levels on the stack.
    constexpr size_t kDepth = 100000;
    PropertyDatabase db;
    for (size_t i = 0; i < kDepth; ++i) {
        const std::string next = std::to_string(i + 1);  // the last refers to no property
        db.AddProperty(new PropertySet(UTF8String(std::to_string(i).c_str()), u"S", RefIds({next.c_str()})));
    }
    // A property writes its S before its reference is followed and the 2 after it, so the names
    // come together first and the id types last.
    EXPECT_EQ(Checksum(&db, {"0"}), "1" + std::string(kDepth, 'S') + std::string(kDepth, '2'));
}

}  // namespace
}  // namespace Zel::test
