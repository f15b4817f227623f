// Properties: their texts, visibility, type ids and visitor dispatch; the
// table's columns and rows; the schema's JSON.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/properties/PropertyTestSupport.h"
#include "zel/events/GeneralException.h"
#include "zel/properties/PropertyRelation.h"
#include "zel/properties/PropertySchema.h"
#include "zel/properties/PropertySet.h"
#include "zel/properties/PropertySingle.h"
#include "zel/properties/PropertyTable.h"

namespace Zel::test {
namespace {

// Builds properties of each class and checks their text, visitor dispatch, stored fields and
// failures. PropertyCases holds factories with the expected text and visitor overload, and two
// tests run through all of them, each making and freeing its own objects. The later tests take up
// visibility, table rows and columns, and schema JSON. This function returns a new table that its
// caller must free, and most table tests start from it.
PropertyTable* TwoByTwoTable()
{
    auto* table = new PropertyTable("t1", u"T", "S");
    // Column names come first because AddRow compares a row's length with the columns present; a
    // table without columns refuses these rows.
    table->AddColumnName(u"first");
    table->AddColumnName(u"second");
    // A column's record, its label and type id, is kept apart from its name. The text of the table
    // shows the records and not the names.
    table->AddColumn(u"A", "x");
    table->AddColumn(u"B", "");
    table->AddRow(IntRow({1, 2}));
    table->AddRow(IntRow({3, 4}));
    return table;
}

// One row of PropertyCases. make returns a new object on each call and the caller owns it; what
// only labels a failure.
struct PropertyCase {
    const char* what;
    std::function<IProperty*()> make;
    std::string text;
    const char* visit;
};

// Factories are stored in place of objects, so no test sees a property that another has used.
const std::vector<PropertyCase>& PropertyCases()
{
    // The texts share an order: id, name, label, type id, description, source type, then the
    // content. Unset label, type id and description leave no comma, but the source type always
    // keeps its place, so a single with neither source type nor value gives "p1,Width,,". A table
    // adds a comma and label per column, then the type id if there is one: A with x and B without
    // give "A,x,B". A schema shows neither id nor name.
    static const std::vector<PropertyCase> cases = {
        {"single", [] { return new PropertySingle("p1", u"Width", new ValueDouble(2.5), "S"); }, "p1,Width,S,2.500000",
         "PropertySingle"},
        {"single with a label",
         [] {
             auto* p = new PropertySingle("p1", u"Width", new ValueDouble(2.5), "S");
             p->SetLabel(u"L");
             return p;
         },
         "p1,Width,L,S,2.500000", "PropertySingle"},
        {"single with every field",
         [] {
             auto* p = new PropertySingle("p1", u"W\u00e9", new ValueInt(3), "S", true);
             p->SetLabel(u"L");
             p->SetTypeId("T");
             p->SetDescription(u"D");
             return p;
         },
         "p1,W\xc3\xa9,L,T,D,S,3", "PropertySingle"},
        {"single without a value", [] { return new PropertySingle("p1", u"Width", nullptr); }, "p1,Width,,",
         "PropertySingle"},
        {"set", [] { return new PropertySet("s1", u"N", "S", ValueIds({"a", "b"})); }, "s1,N,S:{a;b;}", "PropertySet"},
        {"empty set", [] { return new PropertySet("s1", u"N", "S", ValueIds({})); }, "s1,N,S:{}", "PropertySet"},
        {"set without members", [] { return new PropertySet("s1", u"N", "S", nullptr); }, "s1,N,S:{}",
         "PropertySet"},
        {"set with label and description",
         [] {
             auto* p = new PropertySet("s1", u"N", u"D", "S", ValueIds({"a"}), false);
             p->SetLabel(u"L");
             return p;
         },
         "s1,N,L,D,S:{a;}", "PropertySet"},
        {"complex",
         [] {
             auto* p = new PropertyComplex("s1", u"N", "S", ValueIds({"a", "b"}), u"U");
             p->SetTypeId("T");
             return p;
         },
         "s1,N,T,S:U:{a;b;}", "PropertyComplex"},
        {"complex without members", [] { return new PropertyComplex("s1", u"N", nullptr, u"U"); }, "s1,N,:U:{}",
         "PropertyComplex"},
        {"relation", [] { return new PropertyRelation("r1", u"N", "S", new ValueId("o1"), ValueIds({"o2", "o3"})); },
         "r1,N,S:{o1,{o2;o3;}}", "PropertyRelation"},
        {"relation without relating id", [] { return new PropertyRelation("r1", u"N", "S", nullptr, ValueIds({"o2"})); },
         "r1,N,S:{,{o2;}}", "PropertyRelation"},
        {"relation without related set", [] { return new PropertyRelation("r1", u"N", "S", new ValueId("o1"), nullptr); },
         "r1,N,S:{o1,{}}", "PropertyRelation"},
        {"relation with a description and a type id",
         [] {
             auto* p = new PropertyRelation("r1", u"N", u"D", new ValueId("o1"), ValueIds({}));
             p->SetTypeId("T");
             return p;
         },
         "r1,N,T,D,:{o1,{}}", "PropertyRelation"},
        {"table", [] { return TwoByTwoTable(); }, "t1,T,S,A,x,B\n1,2\n3,4", "PropertyTable"},
        {"table without column records",
         [] {
             auto* table = new PropertyTable("t1", u"T", "S");
             table->AddColumnName(u"first");
             table->AddColumnName(u"second");
             return table;
         },
         "t1,T,S,,", "PropertyTable"},
        {"schema", [] { return new PropertySchema("s", u"{}"); }, ",{}", "PropertySchema"},
        {"schema with a label",
         [] {
             auto* p = new PropertySchema("s", u"{}");
             p->SetLabel(u"L");
             return p;
         },
         ",L,{}", "PropertySchema"},
        {"schema with label and description",
         [] {
             auto* p = new PropertySchema("s", u"[1]", kPropertySchemaType_2, true);
             p->SetLabel(u"L");
             p->SetDescription(u"D");
             return p;
         },
         ",L,D,[1]", "PropertySchema"},
    };
    return cases;
}

TEST(PropertyText, EveryClass)
{
    for (const PropertyCase& c : PropertyCases()) {
        SCOPED_TRACE(c.what);
        // The factory's raw pointer goes straight into a unique_ptr, so the object is freed even
        // if an expectation fails.
        const std::unique_ptr<IProperty> property(c.make());
        EXPECT_EQ(Std(property->ToString()), c.text);
    }
}

TEST(PropertyVisit, EachClassCallsItsOwnOverloadAndIsNeverCloned)
{
    for (const PropertyCase& c : PropertyCases()) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<IProperty> property(c.make());
        EXPECT_EQ(VisitedBy(*property), c.visit);
        // Clone is asked for through the value interface, where a caller holding any IValue would
        // meet it. Null is the answer for every property, so such a caller has to be ready for it.
        const IValue& asValue = *property;
        EXPECT_EQ(asValue.Clone(), nullptr);
    }
}

// A property class of a plug-in that implements only what IProperty
// requires is visited as an IProperty and, like every property, not cloned.
TEST(PropertyVisit, OtherPropertiesAreVisitedAsIProperty)
{
    // Overrides the functions IProperty needs and no visiting function, so the visit has to fall
    // back on the inherited one.
    class PluginProperty : public IProperty {
    public:
        UTF8String ToString() const override { return IValue::ToString(); }
        UTF8String Id() const override { return "x"; }
        UTF8String SourceType() const override { return {}; }
        IsValueSpecifiedEnum IsVisible(bool&) const override { return kIsValueSpecified_No; }
        // Returned by reference, so the text has to live in a member; a temporary would be gone
        // when the caller reads it.
        const UTF16String& Label() const& override { return m_text; }
        const UTF8String& TypeId() const& override { return m_id; }
        const UTF16String& Description() const& override { return m_text; }

    private:
        UTF16String m_text;
        UTF8String m_id;
    };
    const PluginProperty property;
    EXPECT_EQ(VisitedBy(property), "IProperty");
    EXPECT_EQ(Std(property.ToString()), "");
    EXPECT_EQ(static_cast<const IValue&>(property).Clone(), nullptr);
}

TEST(PropertyFields, VisibilityIsOptional)
{
    const PropertySingle unset("p", u"n", nullptr, "S");
    // Starts as true so that a stray write of false would show: with No as the answer, the
    // argument must stay as it was.
    bool visible = true;
    EXPECT_EQ(unset.IsVisible(visible), kIsValueSpecified_No);
    EXPECT_TRUE(visible);

    // Here false is a value that was given, so the answer is Yes and the argument is overwritten.
    // Callers must check the answer before using the argument.
    const PropertyTable hidden("t", u"n", "S", false);
    EXPECT_EQ(hidden.IsVisible(visible), kIsValueSpecified_Yes);
    EXPECT_FALSE(visible);

    const PropertySchema shown("s", u"1", kPropertySchemaType_1, true);
    // Set to the opposite of the expected value, so the next check proves that the call wrote it.
    visible = false;
    EXPECT_EQ(shown.IsVisible(visible), kIsValueSpecified_Yes);
    EXPECT_TRUE(visible);
}

TEST(PropertyFields, GettersAnswerTheStoredFields)
{
    PropertySet set("s1", u"N", u"D", "S", ValueIds({"a"}));
    // No type id was set, so the getter gives empty text.
    EXPECT_EQ(Std(set.TypeId()), "");
    EXPECT_EQ(set.Description(), UTF16String(u"D"));
    EXPECT_EQ(Std(set.SourceType()), "S");
    EXPECT_EQ(set.PropertyValueIdSet()->Size(), 1u);

    PropertyComplex complex("c1", u"N", ValueIds({}), u"U");
    complex.SetTypeId("T");
    // Read through the base class to show that the value set on the derived class is what
    // IProperty returns.
    const IProperty& asProperty = complex;
    EXPECT_EQ(Std(asProperty.TypeId()), "T");
    EXPECT_EQ(complex.UsageName(), UTF16String(u"U"));
    EXPECT_EQ(complex.Name(), UTF16String(u"N"));

    // The pointer is kept for the comparison below: the getter gives back the very object passed
    // in, which the relation then owns, and null stays null.
    auto* relating = new ValueId("o1");
    const PropertyRelation relation("r1", u"N", relating, nullptr);
    EXPECT_EQ(relation.RelatingObjectValueId(), relating);
    EXPECT_EQ(relation.RelatedObjectValueIdSet(), nullptr);

    auto* value = new ValueInt(1);
    const PropertySingle single("p1", u"Width", value);
    EXPECT_EQ(single.Value(), value);
    EXPECT_EQ(single.Name(), UTF16String(u"Width"));
}

// A row is taken over only when AddRow returns true. A null row, or one whose length differs from
// the column count, is refused, stays with the caller and leaves the table unchanged.
TEST(PropertyTable, RowsMustMatchTheColumns)
{
    const std::unique_ptr<PropertyTable> table(TwoByTwoTable());
    EXPECT_FALSE(table->AddRow(nullptr));
    const std::unique_ptr<ValueSet> tooLong(IntRow({1, 2, 3}));
    EXPECT_FALSE(table->AddRow(tooLong.get()));  // still ours: unique_ptr frees it
    EXPECT_EQ(table->RowCount(), 2u);
    // The row index comes first: row 1, column 0 of {1, 2} and {3, 4} is 3.
    EXPECT_EQ(Std(table->ValueAt(1, 0)->ToString()), "3");

    // With no columns even a row of one value is too long.
    PropertyTable empty("t", u"T");
    const std::unique_ptr<ValueSet> one(IntRow({1}));
    EXPECT_FALSE(empty.AddRow(one.get()));
    EXPECT_EQ(empty.RowCount(), 0u);
}

// Covers three states: a record for every name, no records at all, and fewer records than names.
// The first two answer without throwing, the third throws for a column whose record is absent.
TEST(PropertyTable, ColumnRecordsAreReadAlongsideTheNames)
{
    const std::unique_ptr<PropertyTable> table(TwoByTwoTable());
    EXPECT_EQ(table->ColumnCount(), 2u);
    EXPECT_EQ(table->NameAt(1), UTF16String(u"second"));
    EXPECT_EQ(table->LabelAt(0), UTF16String(u"A"));
    EXPECT_EQ(Std(table->TypeIdAt(0)), "x");
    // A label past the last column is empty text, whereas NameAt with the same index throws, as
    // checked below.
    EXPECT_EQ(table->LabelAt(2), UTF16String());  // not below the column count

    PropertyTable unrecorded("t", u"T");
    unrecorded.AddColumnName(u"first");
    EXPECT_EQ(unrecorded.LabelAt(0), UTF16String());
    EXPECT_EQ(Std(unrecorded.TypeIdAt(0)), "");

    // Two names but one record: index 1 is a valid column, and since records exist, its absent one
    // is looked up and throws.
    PropertyTable fewerRecords("t", u"T");
    fewerRecords.AddColumnName(u"first");
    fewerRecords.AddColumnName(u"second");
    fewerRecords.AddColumn(u"A", "x");

    // The calls are wrapped so that each runs inside its own try block and one failure does not
    // hide the next. ToString is among them because it reads the record of every column.
    const std::vector<std::function<void()>> outOfRange = {
        [&] { table->NameAt(2); },
        [&] { table->ValueAt(2, 0); },
        [&] { table->ValueAt(0, 2); },
        [&] { fewerRecords.LabelAt(1); },
        [&] { fewerRecords.TypeIdAt(1); },
        [&] { fewerRecords.ToString(); },
    };
    for (size_t i = 0; i < outOfRange.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            outOfRange[i]();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            // The message is part of what is checked, so replacing the library's own range check
            // with at() would fail here.
            EXPECT_STREQ(error.what(), "invalid vector subscript");
        }
    }
}

TEST(PropertyTable, SetTableSizeOnlyReserves)
{
    const std::unique_ptr<PropertyTable> table(TwoByTwoTable());
    // Room is asked for 10 rows and 3 columns, yet the counts stay at 2 and 2. Only AddRow and
    // AddColumnName change them.
    table->SetTableSize(10, 3);
    EXPECT_EQ(table->ColumnCount(), 2u);
    EXPECT_EQ(table->RowCount(), 2u);

    // Tries an impossible size first for the rows and then for the columns, so both reservations
    // are shown to report it.
    for (const auto& [rows, columns] : {std::pair<size_t, size_t>{SIZE_MAX, 0}, {0, SIZE_MAX}}) {
        try {
            table->SetTableSize(rows, columns);
            ADD_FAILURE() << "no exception";
        } catch (const std::length_error& error) {
            EXPECT_STREQ(error.what(), "vector too long");
        }
    }
    // The text is as before, so neither the successful call nor the two that threw disturbed the
    // contents.
    EXPECT_EQ(Std(table->ToString()), "t1,T,S,A,x,B\n1,2\n3,4");
}

// A schema gives its id as its type id too. Without further arguments the source type is empty and
// the type is kPropertySchemaType_0.
TEST(PropertySchema, TypeIdIsTheIdentity)
{
    const PropertySchema schema("s", u"{}");
    EXPECT_EQ(Std(schema.Id()), "s");
    EXPECT_EQ(Std(schema.TypeId()), "s");
    EXPECT_EQ(Std(schema.SourceType()), "");
    EXPECT_EQ(schema.Type(), kPropertySchemaType_0);
    EXPECT_EQ(schema.Value()->Value(), UTF16String(u"{}"));

    try {
        // The key a has no quotes, which JSON does not allow. The constructor throws, so no schema
        // object comes to exist, and the message names ValueJSON, where the text is checked.
        PropertySchema invalid("s", u"{a: 1}", kPropertySchemaType_1);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& error) {
        EXPECT_EQ(Std(error.ErrorStringDump()), "The given JSON string is invalid in ValueJSON::ValueJSON!");
    }
}

}  // namespace
}  // namespace Zel::test
