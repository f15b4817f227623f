/*
 * Checks a variant that holds one value of ten kinds or none, through its type tag, its text and
 * its equality. AllKinds builds a table with two different values per kind, and the first tests
 * run through it to cover every kind and every pair of kinds. The later tests cover what a table
 * can't show: tolerances, the global locale, invalid times, what a setter leaves of the previous
 * value, and copies that don't share data.
 */
#include "tests/support/TextHelpers.h"
#include "zel/core/Variant.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <locale>
#include <string>
#include <vector>

namespace Zel {
namespace {

// The fields need not form a real date, which is how the tests below get invalid times such as 30
// February.
Time MakeTime(int year, int month, int day, int hour, int minute, int second)
{
    return Time(test::CalendarFields(year, month, day, hour, minute, second));
}

// Keeps the order given, which matters: the table treats {"a", "b"} and {"b", "a"} as different
// values.
IdSet MakeIds(std::initializer_list<const char*> ids)
{
    IdSet set;
    for (const char* id : ids) {
        set.AddWithoutUniquenessCheck(id);
    }
    return set;
}

Variant WithIds(const IdSet& ids)
{
    Variant v;
    v.SetIdSetValue(ids);
    return v;
}

// One row per kind: a variant, another of the same kind with a different
// value, the tag and the text.
struct Kind {
    // Factories instead of stored variants, so each comparison gets freshly built objects. The
    // second one is empty for the null kind, which has only one value.
    std::function<Variant()> make;
    std::function<Variant()> other;
    Variant::ValueTypeEnum type;
    const char* text;
};

// An array without a terminator, so its size is exactly the 4 bytes of the blob.
const char kPicture[] = {'\x89', 'P', 'N', 'G'};

// Blobs and id sets have no text form and give an empty text. Numbers keep six significant digits,
// so the two doubles print alike but must still compare unequal. The lowest long is written as
// -2147483647 - 1 because 2147483648 alone doesn't fit in a 32-bit int.
std::vector<Kind> AllKinds()
{
    return {
        {[] { return Variant(); }, nullptr, Variant::kValueType_Null, "Null"},
        {[] { return Variant::FromInt(-42); }, [] { return Variant::FromInt(42); }, Variant::kValueType_Int, "-42"},
        {[] { return Variant::FromLong(2147483647); }, [] { return Variant::FromLong(-2147483647 - 1); },
            Variant::kValueType_Long, "2147483647"},
        {[] { return Variant::FromBool(true); }, [] { return Variant::FromBool(false); }, Variant::kValueType_Bool,
            "1"},
        {[] { return Variant::FromFloat(3.14159f); }, [] { return Variant::FromFloat(3.1416f); },
            Variant::kValueType_Float, "3.14159"},
        {[] { return Variant::FromAString("abc"); }, [] { return Variant::FromAString("abd"); },
            Variant::kValueType_AString, "abc"},
        {[] { return Variant::FromWString(u"Gr\u00fc\u00dfe"); }, [] { return Variant::FromWString(u"Gr\u00fc"); },
            Variant::kValueType_WString, "Gr\xc3\xbc\xc3\x9f" "e"},
        {[] { return Variant::FromTime(MakeTime(2024, 1, 5, 7, 8, 9)); },
            [] { return Variant::FromTime(MakeTime(2024, 1, 5, 7, 8, 10)); }, Variant::kValueType_Time,
            "2024-Jan-05 07:08:09"},
        {[] { return Variant::FromBlob(Blob(sizeof kPicture, kPicture)); },
            [] { return Variant::FromBlob(Blob(3, kPicture)); }, Variant::kValueType_Blob, ""},
        {[] { return WithIds(MakeIds({"a", "b"})); }, [] { return WithIds(MakeIds({"b", "a"})); },
            Variant::kValueType_IdSet, ""},
        {[] { return Variant::FromDouble(1234567.0); }, [] { return Variant::FromDouble(1234567.5); },
            Variant::kValueType_Double, "1.23457e+06"},
    };
}

TEST(Variant, EveryKindHasItsTagAndText)
{
    for (const Kind& kind : AllKinds()) {
        const Variant v = kind.make();
        EXPECT_EQ(v.Type(), kind.type);
        EXPECT_EQ(v.ToString(), kind.text) << kind.type;
    }
}

TEST(Variant, EqualOnlyWithinOneKindAndValue)
{
    const std::vector<Kind> kinds = AllKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = 0; j < kinds.size(); ++j) {
            // Only the diagonal may be equal. This also covers kinds with the same text, such as
            // blob and id set.
            EXPECT_EQ(kinds[i].make() == kinds[j].make(), i == j) << i << " vs " << j;
        }
        if (kinds[i].other) {
            // Tested in both directions, since equality has to be symmetric.
            EXPECT_FALSE(kinds[i].make() == kinds[i].other()) << i;
            EXPECT_FALSE(kinds[i].other() == kinds[i].make()) << i;
        }
    }
}

TEST(Variant, IntAndLongDifferInTagOnly)
{
    const Variant i = Variant::FromInt(5);
    const Variant l = Variant::FromLong(5);
    // The tag is compared too, so the same number in the two kinds is not equal although it prints
    // the same.
    EXPECT_FALSE(i == l);
    EXPECT_EQ(i.ToString(), "5");
    EXPECT_EQ(l.ToString(), "5");
}

TEST(Variant, FloatsAndDoublesCompareWithinTheirTolerances)
{
    struct Case {
        Variant a;
        Variant b;
        bool equal;
    };
    // The rows bracket the limits: for floats it lies between 5e-8 and 2e-7, for doubles between
    // 1e-14 and 1e-12. The accepted pairs are really different numbers, so an exact comparison
    // would fail here.
    const Case cases[] = {
        {Variant::FromFloat(0.1f), Variant::FromFloat(0.1f + 5e-8f), true},
        {Variant::FromFloat(0.1f), Variant::FromFloat(0.1f + 2e-7f), false},
        {Variant::FromDouble(1.0), Variant::FromDouble(1.0 + 1e-14), true},
        {Variant::FromDouble(1.0), Variant::FromDouble(1.0 + 1e-12), false},
        {Variant::FromDouble(0.0), Variant::FromDouble(-0.0), true},
        // A float and a double of one value are different kinds.
        {Variant::FromFloat(0.5f), Variant::FromDouble(0.5), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString().Value() << " vs " << c.b.ToString().Value();
    }
}

TEST(Variant, NumbersPrintAsADefaultStreamDoes)
{
    struct Case {
        Variant v;
        const char* text;
    };
    // 100000 still fits in six digits and prints plainly, while -1e-5 is small enough for the
    // exponent form. Booleans print as digits, not as words.
    const Case cases[] = {
        {Variant::FromDouble(0.5), "0.5"},
        {Variant::FromDouble(-1e-5), "-1e-05"},
        {Variant::FromDouble(100000.0), "100000"},
        {Variant::FromFloat(0.1f), "0.1"},
        {Variant::FromBool(false), "0"},
        {Variant::FromInt(0), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.ToString(), c.text);
    }
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Variant, NumbersFollowTheGlobalLocaleOfTheMoment)
{
    // global() returns the locale it replaces, which is kept for putting it back. The new locale
    // owns the facet.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // The text is taken while the comma is in force and compared after the old locale is back. The
    // last line shows that the locale is looked up at each call and not remembered.
    const UTF8String text = Variant::FromDouble(0.5).ToString();
    std::locale::global(previous);
    EXPECT_EQ(text, "0,5");
    EXPECT_EQ(Variant::FromDouble(0.5).ToString(), "0.5");
}

// Comparing times never throws: two invalid times compare by their fields, a
// valid and an invalid one differ. An invalid time prints as the empty text.
TEST(Variant, InvalidTimesCompareWithoutThrowing)
{
    const Variant invalid = Variant::FromTime(Time());
    // 2024 is a leap year, so the 29th is the last valid day of February and the 30th is invalid.
    const Variant february30 = Variant::FromTime(MakeTime(2024, 2, 30, 0, 0, 0));
    const Variant valid = Variant::FromTime(MakeTime(2024, 2, 29, 0, 0, 0));
    EXPECT_EQ(invalid.ToString(), "");
    EXPECT_NO_THROW(EXPECT_TRUE(invalid == Variant::FromTime(Time())));
    EXPECT_TRUE(february30 == Variant::FromTime(MakeTime(2024, 2, 30, 0, 0, 0)));
    // Both are invalid, but their fields differ, so being invalid does not make them equal.
    EXPECT_FALSE(invalid == february30);
    EXPECT_FALSE(valid == february30);
    EXPECT_FALSE(february30 == valid);
    // Valid times compare as instants.
    EXPECT_TRUE(Variant::FromTime(MakeTime(2024, 1, 5, 10, 0, 60)) ==
                Variant::FromTime(MakeTime(2024, 1, 5, 10, 1, 0)));
}

TEST(Variant, ASetterClearsThePreviousValue)
{
    Variant v;
    v.SetBlobValue(Blob(sizeof kPicture, kPicture));
    v.SetIntValue(3);
    EXPECT_EQ(v.Type(), Variant::kValueType_Int);
    // Reading a kind that isn't set is allowed and gives its empty value, here a blob without a
    // buffer.
    EXPECT_TRUE(v.BlobValue() == Blob());
    EXPECT_EQ(v.BlobValue().Buffer(), nullptr);

    // The scalars share one storage: a narrower value clears the wider one.
    v.SetDoubleValue(-1.0);
    v.SetBoolValue(true);
    EXPECT_EQ(v.IntValue(), 1);
    // A float covers only half of a double. If the other half kept bits of the earlier -1.0, the
    // double would not read as zero.
    v.SetFloatValue(0.0f);
    EXPECT_EQ(v.DoubleValue(), 0.0);

    v.SetAStringValue("abc");
    // From here each setter is followed by a read of the kind set before it, which must be empty
    // again.
    EXPECT_EQ(v.IntValue(), 0);
    EXPECT_EQ(v.DoubleValue(), 0.0);
    v.SetWStringValue(u"wide");
    EXPECT_TRUE(v.AStringValue().IsEmpty());
    v.SetIdSetValue(MakeIds({"x"}));
    EXPECT_TRUE(v.WStringValue().IsEmpty());
    v.SetTimeValue(MakeTime(2024, 1, 5, 0, 0, 0));
    EXPECT_TRUE(v.IdSetValue().IsEmpty());
    v.SetLongValue(9);
    // The cleared time has all fields zero, even the day of the month, which is no valid date.
    const std::tm& fields = v.TimeValue().Value();
    EXPECT_EQ(fields.tm_year, 0);
    EXPECT_EQ(fields.tm_mday, 0);
    EXPECT_EQ(v.LongValue(), 9);

    v.SetAStringValue("abc");
    v.Reset();
    EXPECT_EQ(v.Type(), Variant::kValueType_Null);
    EXPECT_TRUE(v.AStringValue().IsEmpty());
    EXPECT_EQ(v.ToString(), "Null");
    EXPECT_TRUE(v == Variant());
}

TEST(Variant, SettingAValueFromItsOwnFieldKeepsIt)
{
    Variant v = Variant::FromAString("abc");
    // The argument may refer to the very field being set. Clearing the old value before the new
    // one is copied would store an empty string.
    v.SetAStringValue(v.AStringValue());
    EXPECT_EQ(v.AStringValue(), "abc");

    v.SetBlobValue(Blob(sizeof kPicture, kPicture));
    v.SetBlobValue(v.BlobValue());
    EXPECT_EQ(v.BlobValue().Size(), sizeof kPicture);

    v.SetTimeValue(MakeTime(2024, 1, 5, 7, 8, 9));
    v.SetTimeValue(v.TimeValue());
    EXPECT_EQ(v.ToString(), "2024-Jan-05 07:08:09");
}

TEST(Variant, CopiesAreDeep)
{
    Variant source = WithIds(MakeIds({"a", "b"}));
    Variant copy(source);
    EXPECT_TRUE(copy == source);
    // Changes the source after the copy; the copy must keep both ids.
    source.SetIdSetValue(MakeIds({"c"}));
    EXPECT_TRUE(copy.IdSetValue() == MakeIds({"a", "b"}));

    // Self-assignment through a reference: clearing the target first would lose the ids.
    Variant& self = copy;
    copy = self;
    EXPECT_TRUE(copy.IdSetValue() == MakeIds({"a", "b"}));

    // Assigning another kind must also clear what the old kind left behind.
    copy = Variant::FromAString("text");
    EXPECT_TRUE(copy.IdSetValue().IsEmpty());
    EXPECT_EQ(copy.AStringValue(), "text");

    // Getters hand out the variant's own objects; IdSetValue a copy.
    IdSet ids = source.IdSetValue();
    ids.AddWithoutUniquenessCheck("d");
    EXPECT_EQ(source.IdSetValue().Size(), 1u);
}

}  // namespace
}  // namespace Zel
