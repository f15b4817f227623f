// Values, measures and bounded values: their texts, clones and visitor
// dispatch, the owning sets, and the JSON check.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "tests/properties/PropertyTestSupport.h"
#include "zel/events/GeneralException.h"

namespace Zel::test {
namespace {

// Drives a table of values through the operations they have in common, then checks what is
// particular to some classes. The tests for text, visits and clones walk the same rows of
// ValueCases, so a new row is covered by the three of them. A factory is called anew for each use
// and returns an object its caller must own, which the tests do through unique_ptr. The later
// tests take up getters, null and out-of-range input, the values a measure refuses, and JSON text.
struct ValueCase {
    const char* what;
    std::function<IValue*()> make;
    std::string text;
    const char* visit;
};

// A null schemaTypeId selects the constructor without one. That differs from an empty item list:
// the text of the first ends with the separator, as in "A; ", and that of the second is the schema
// type id alone, S.
ValueEnum* Enum(const char* schemaTypeId, std::initializer_list<const char*> items)
{
    auto* value = schemaTypeId != nullptr ? new ValueEnum(schemaTypeId) : new ValueEnum();
    for (const char* item : items) {
        value->AddValue(item);
    }
    return value;
}

const std::vector<ValueCase>& ValueCases()
{
    // Rules behind the expected texts: a double has six decimals, so -2/3 gives -0.666667; enum
    // items are separated by "; " and followed by the schema type id, and an empty first item
    // leaves no separator behind; a null bound leaves its place empty inside the brackets, while a
    // null value drops the part after them, comma included.
    static const std::vector<ValueCase> cases = {
        {"text", [] { return new ValueAString(UTF8String("x y")); }, "x y", "ValueAString"},
        {"wide text", [] { return new ValueWString(UTF16String(u"caf\u00e9")); }, "caf\xc3\xa9", "ValueWString"},
        {"bytes with a zero",
         [] {
             // The array is gone when the lambda returns, so the text can match later just because
             // ValueBinary copied the bytes.
             const unsigned char bytes[] = {'a', 0, 'b'};
             return new ValueBinary(bytes, 3);
         },
         std::string("a\0b", 3), "ValueBinary"},
        {"no bytes", [] { return new ValueBinary(nullptr, 0); }, "", "ValueBinary"},
        {"true", [] { return new ValueBoolean(true); }, "1", "ValueBoolean"},
        {"false", [] { return new ValueBoolean(false); }, "0", "ValueBoolean"},
        {"logical false", [] { return new ValueLogical(kValueLogical_False); }, "False", "ValueLogical"},
        {"logical true", [] { return new ValueLogical(kValueLogical_True); }, "True", "ValueLogical"},
        {"logical 7", [] { return new ValueLogical(static_cast<ValueLogicalEnum>(7)); }, "Unknown", "ValueLogical"},
        {"int minimum", [] { return new ValueInt(INT32_MIN); }, "-2147483648", "ValueInt"},
        {"uint maximum", [] { return new ValueUInt(4294967295u); }, "4294967295", "ValueUInt"},
        {"long -1", [] { return new ValueLong(-1); }, "-1", "ValueLong"},
        {"long minimum", [] { return new ValueLong(INT64_MIN); }, "-9223372036854775808", "ValueLong"},
        {"double", [] { return new ValueDouble(0.5); }, "0.500000", "ValueDouble"},
        {"double rounded", [] { return new ValueDouble(-2.0 / 3.0); }, "-0.666667", "ValueDouble"},
        {"double huge", [] { return new ValueDouble(1e20); }, "100000000000000000000.000000", "ValueDouble"},
        {"enum", [] { return Enum("S", {"A", "B"}); }, "A; B; S", "ValueEnum"},
        {"enum without items", [] { return Enum("S", {}); }, "S", "ValueEnum"},
        {"enum without schema type", [] { return Enum(nullptr, {"A"}); }, "A; ", "ValueEnum"},
        {"enum with an empty first item", [] { return Enum("S", {"", "B"}); }, "B; S", "ValueEnum"},
        {"id", [] { return new ValueId(UTF8String("o1"), kValueIdType_PropertyId); }, "o1", "ValueId"},
        {"id set", [] { return ValueIds({"a", "b"}); }, "a;b;", "ValueIdSet"},
        {"empty id set", [] { return ValueIds({}); }, "", "ValueIdSet"},
        {"set",
         [] {
             // ValueSet puts a comma between its values, 1,x, whereas ValueIdSet ends each id with
             // a semicolon, a;b;.
             auto* set = new ValueSet();
             set->AddValue(new ValueInt(1));
             set->AddValue(new ValueAString(UTF8String("x")));
             return set;
         },
         "1,x", "ValueSet"},
        {"empty set", [] { return new ValueSet(); }, "", "ValueSet"},
        {"json", [] { return new ValueJSON(UTF16String(u"{\"a\": [1, \"\u00e9\"]}")); },
         "{\"a\": [1, \"\xc3\xa9\"]}", "ValueJSON"},
        {"null", [] { return new ValueNull(); }, "", "ValueNull"},
        {"point 2d", [] { return new ValuePoint2D(ParameterPosition(0.25, 1)); }, "0.250000,1.000000",
         "ValuePoint2D"},
        {"point 3d", [] { return new ValuePoint3D(Position(1, 2, 3)); }, "1.000000,2.000000,3.000000",
         "ValuePoint3D"},
        {"time", [] { return new ValueTime(Time(CalendarFields(2002, 1, 1, 10, 0, 1))); }, "2002-Jan-01 10:00:01",
         "ValueTime"},
        {"invalid time", [] { return new ValueTime(Time()); }, "", "ValueTime"},
        {"measure of an int", [] { return new Measure(new ValueInt(5)); }, "5", "Measure"},
        {"measure of a double", [] { return new Measure(new ValueDouble(2.5)); }, "2.500000", "Measure"},
        {"measure of a time", [] { return new Measure(new ValueTime(Time(CalendarFields(2002, 1, 1, 10, 0, 1)))); },
         "2002-Jan-01 10:00:01", "Measure"},
        {"measure with unit", [] { return new MeasureWithUnit(new ValueDouble(2.5), "u"); }, "2.500000, u",
         "MeasureWithUnit"},
        {"bounds", [] { return new ValueBounded(new ValueInt(1), new ValueInt(9), nullptr); }, "[1, 9]",
         "ValueBounded"},
        {"bounds and value", [] { return new ValueBounded(new ValueInt(1), new ValueInt(9), new ValueInt(5)); },
         "[1, 9], 5", "ValueBounded"},
        {"no bounds", [] { return new ValueBounded(nullptr, nullptr, nullptr); }, "[, ]", "ValueBounded"},
        {"bounded measures",
         [] {
             // The unit brings a comma of its own, so "3, m" after the brackets is one value, not
             // two.
             return new ValueBoundedWithMeasure(new Measure(new ValueInt(1)), nullptr,
                                                new MeasureWithUnit(new ValueInt(3), "m"));
         },
         "[1, ], 3, m", "ValueBoundedWithMeasure"},
        {"bounded texts",
         [] {
             return new ValueBoundedWithString(nullptr, new ValueAString(UTF8String("z")),
                                               new ValueAString(UTF8String("k")));
         },
         "[, z], k", "ValueBoundedWithString"},
    };
    return cases;
}

TEST(ValueText, EveryClass)
{
    for (const ValueCase& c : ValueCases()) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<IValue> value(c.make());
        EXPECT_EQ(Std(value->ToString()), c.text);
    }
}

// A class without an AcceptVisitor of its own would be visited through its base and come back
// under the base's name, with no other sign that the visitor missed it.
TEST(ValueVisit, EachClassCallsItsOwnOverload)
{
    for (const ValueCase& c : ValueCases()) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<IValue> value(c.make());
        EXPECT_EQ(VisitedBy(*value), c.visit);
        value->AcceptVisitor(nullptr);  // ignored
    }
}

// A clone is of the same class, prints the same, and outlives its source
// (and the other way round) without sharing anything: ASan reports a part
// destroyed twice or used after its owner went.
TEST(ValueClone, SameClassAndTextAndDestroyableInEitherOrder)
{
    for (const ValueCase& c : ValueCases()) {
        SCOPED_TRACE(c.what);
        // Two rounds per row: one destroys the source and reads the clone, the other does the
        // reverse, because a shared part shows up in whichever is read last.
        for (const bool sourceFirst : {true, false}) {
            std::unique_ptr<IValue> source(c.make());
            std::unique_ptr<IValue> clone(source->Clone());
            ASSERT_NE(clone, nullptr);
            EXPECT_NE(clone.get(), source.get());
            // typeid on a reference to a polymorphic object gives the class of the object itself,
            // so a clone that came back as its base class would differ here.
            const IValue& cloned = *clone;
            const IValue& original = *source;
            EXPECT_EQ(typeid(cloned), typeid(original));
            (sourceFirst ? source : clone).reset();
            const IValue& survivor = sourceFirst ? *clone : *source;
            EXPECT_EQ(Std(survivor.ToString()), c.text);
        }
    }
}

TEST(ValueClone, KeepsKindsItemsAndPartClasses)
{
    const ValueId id(UTF8String("o1"), kValueIdType_PropertyId);
    const std::unique_ptr<ValueId> idClone(id.Clone());
    EXPECT_EQ(idClone->IdType(), kValueIdType_PropertyId);
    EXPECT_EQ(Std(idClone->Value()), "o1");

    // The repeated A must survive: three items, with the second A at subscript 1.
    const std::unique_ptr<ValueEnum> items(Enum("S", {"A", "A", "B"}));
    const std::unique_ptr<ValueEnum> itemsClone(items->Clone());
    ASSERT_EQ(itemsClone->Size(), 3u);
    EXPECT_EQ(Std(itemsClone->ValueAt(1)), "A");
    EXPECT_EQ(Std(itemsClone->EnumerationSchemaTypeId()), "S");

    const std::unique_ptr<ValueIdSet> ids(ValueIds({"a", "b"}));
    const std::unique_ptr<ValueIdSet> idsClone(ids->Clone());
    // Different addresses show that the ids inside were cloned too; copied pointers would be
    // destroyed by both sets.
    EXPECT_NE(idsClone->At(0), ids->At(0));

    // A part is cloned by its own class: the lower bound stays a MeasureWithUnit instead of
    // turning into a plain Measure, and a null bound stays null.
    const ValueBoundedWithMeasure measures(new MeasureWithUnit(new ValueInt(1), "m"), nullptr, nullptr);
    const std::unique_ptr<ValueBoundedWithMeasure> measuresClone(measures.Clone());
    const IValue& lower = *measuresClone->LowerBoundValue();
    EXPECT_EQ(typeid(lower), typeid(MeasureWithUnit));
    EXPECT_NE(measuresClone->LowerBoundValue(), measures.LowerBoundValue());
    EXPECT_EQ(measuresClone->UpperBoundValue(), nullptr);
}

TEST(ValueGetters, AnswerWhatWasGiven)
{
    const unsigned char bytes[] = {1, 0, 2};
    ValueBinary binary(bytes, sizeof bytes);
    const unsigned char* data = nullptr;
    size_t size = 0;
    binary.Value(data, size);
    // The zero in the middle does not end the data; the size given at construction counts.
    ASSERT_EQ(size, 3u);
    EXPECT_NE(data, bytes);  // a copy
    EXPECT_EQ(data[2], 2);

    EXPECT_EQ(ValueLogical(static_cast<ValueLogicalEnum>(7)).Value(), 7);
    EXPECT_EQ(ValueId(UTF8String("x")).IdType(), kValueIdType_None);
    ValueId id(UTF8String("x"));
    id.SetIdType(kValueIdType_Reference);
    EXPECT_EQ(id.IdType(), kValueIdType_Reference);
    EXPECT_EQ(ValuePoint2D(ParameterPosition(0.25, 1)).Value().U(), 0.25);
    EXPECT_EQ(ValuePoint3D(Position(1, 2, 3)).Value().Z(), 3);
}

TEST(ValueBinary, NullBytesWithASizeAreRefused)
{
    // Null is accepted with size 0, as in the row "no bytes"; a size above 0 would mean reading
    // from null.
    EXPECT_THROW(ValueBinary(nullptr, 2), GeneralException);
}

TEST(ValueSets, IgnoreNullAndCheckSubscripts)
{
    ValueIdSet ids;
    ids.AddValue(nullptr);
    EXPECT_TRUE(ids.Empty());
    ids.AddValue(new ValueId(UTF8String("a")));
    EXPECT_EQ(ids.Size(), 1u);
    EXPECT_FALSE(ids.Empty());

    ValueSet values;
    values.AddValue(nullptr);
    EXPECT_EQ(values.Size(), 0u);

    // Size() is the first subscript past the end: 1 for ids, which holds a, and 0 for values,
    // which stayed empty.
    for (const auto& at : std::vector<std::function<void()>>{[&] { ids.At(ids.Size()); },
                                                             [&] { values.At(values.Size()); }}) {
        try {
            at();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid vector subscript");
        }
    }

    const std::unique_ptr<ValueEnum> items(Enum("S", {"A"}));
    // ValueEnum differs from the sets: past its end it answers an empty text instead of throwing.
    EXPECT_EQ(Std(items->ValueAt(1)), "");
}

// A measure takes only numbers and times; anything else is destroyed and
// refused.
TEST(MeasureConstruction, RefusesAndDestroysOtherValues)
{
    // Checks the message as well as the type, which EXPECT_THROW does not do; build must construct
    // the object itself so that the exception arises inside the try.
    const auto expectRefused = [](const std::function<void()>& build) {
        try {
            build();
            ADD_FAILURE() << "no exception";
        } catch (const GeneralException& error) {
            EXPECT_EQ(Std(error.ErrorStringDump()), "Unsupported value type. Construction of Measure aborted!");
        }
    };
    int destroyed = 0;
    // The value belongs to the measure from the call on, even when the constructor throws: the
    // count of 1 shows that it was destroyed, and exactly once.
    expectRefused([&] { Measure(new CountedString("x", destroyed)); });
    EXPECT_EQ(destroyed, 1);
    expectRefused([&] { MeasureWithUnit(new CountedString("x", destroyed), "u"); });
    EXPECT_EQ(destroyed, 2);
    // Null is refused with the same message as an unsuitable class.
    expectRefused([] { Measure(nullptr); });
    expectRefused([] { Measure(new Measure(new ValueInt(1))); });

    // A class derived from a numeric value is accepted; a check for the exact class would refuse
    // it.
    class Counter : public ValueUInt {
    public:
        Counter() : ValueUInt(3) {}
    };
    EXPECT_EQ(Std(Measure(new Counter()).ToString()), "3");
    EXPECT_EQ(Std(MeasureWithUnit(new ValueLong(4), "s").CloudServiceUnitTypeId()), "s");
}

// The JSON text is checked as a whole, at construction and on every change.
TEST(ValueJSON, AcceptsValidAndRefusesInvalidText)
{
    struct Case {
        const char* what;
        std::u16string text;
        bool valid;
    };
    // A bare 42 passes since a JSON text need not be an object; 1 followed by a zero unit and x
    // fails although 1 alone is valid; D83D DE00 passes as a pair while DC00 by itself fails.
    const std::vector<Case> cases = {
        {"object", u"{\"a\": 1}", true},
        {"bare number", u"42", true},
        {"white space around", u" [true] \n", true},
        {"empty", u"", false},
        {"unquoted member name", u"{a: 1}", false},
        {"comment", u"1 // one", false},
        {"zero unit after a valid prefix", std::u16string(u"1\0x", 3), false},
        {"high surrogate ending the text", u"1\xD800", false},
        {"unpaired surrogate in a string", u"\"\xDC00\"", false},
        {"paired surrogates in a string", u"\"\xD83D\xDE00\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pointer and length are given because the zero unit would otherwise end the text after 1,
        // which is valid by itself.
        const UTF16String text(c.text.data(), c.text.size());
        if (c.valid) {
            const ValueJSON json(text);
            EXPECT_EQ(json.Value(), text);
        } else {
            try {
                ValueJSON json(text);
                ADD_FAILURE() << "no exception";
            } catch (const GeneralException& error) {
                EXPECT_EQ(Std(error.ErrorStringDump()), "The given JSON string is invalid in ValueJSON::ValueJSON!");
            }
        }
        // A valid start for each row, so that the last check can tell a refused change from a
        // stored one: after a refusal [0] is still there. SetValue reports the refusal through its
        // result, where the constructor throws.
        ValueJSON json(UTF16String(u"[0]"));
        EXPECT_EQ(json.SetValue(text), c.valid);
        EXPECT_EQ(json.Value(), c.valid ? text : UTF16String(u"[0]"));
    }
}

}  // namespace
}  // namespace Zel::test
