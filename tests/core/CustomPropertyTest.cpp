/*
 * Checks that a CustomProperty keeps a name, a type tag and a value together, and that a setter
 * changes the tag along with the value. The tests fill a property through a constructor or
 * SetProperty and read it back through a Property overload, where the type of the output variable
 * picks the kind to read. The tag comes from a separate call, which TypeOf turns into a return
 * value for the comparisons. Some reads ask for another kind than the tag names, and they still
 * answer with the name and with what is stored for that kind.
 */
#include "zel/core/CustomProperty.h"

#include <ctime>
#include <utility>

#include <gtest/gtest.h>

namespace Zel {
namespace {

CustomPropertyTypeEnum TypeOf(const CustomProperty& property)
{
    // PropertyType answers through its reference argument, so the variable needs a start value; -1
    // is used instead of one of the named kinds.
    CustomPropertyTypeEnum type = static_cast<CustomPropertyTypeEnum>(-1);
    property.PropertyType(type);
    return type;
}

// Every field is nonzero, so a field that got lost and came back as 0 would show up in
// ExpectSameDate.
tm Date()
{
    tm date{};
    date.tm_sec = 1;
    date.tm_min = 2;
    date.tm_hour = 3;
    date.tm_mday = 4;
    date.tm_mon = 5;
    // tm_mon counts from 0 and tm_year from 1900, so 5 and 106 mean June 2006. The 4th of June is
    // day 154 counted from 0: 151 days through May, plus 3.
    date.tm_year = 106;
    date.tm_wday = 6;
    date.tm_yday = 154;
    date.tm_isdst = 1;
    return date;
}

// Goes field by field because tm has no operator==, and comparing bytes would also take in padding
// and platform extras.
void ExpectSameDate(const tm& a, const tm& b)
{
    EXPECT_EQ(a.tm_sec, b.tm_sec);
    EXPECT_EQ(a.tm_min, b.tm_min);
    EXPECT_EQ(a.tm_hour, b.tm_hour);
    EXPECT_EQ(a.tm_mday, b.tm_mday);
    EXPECT_EQ(a.tm_mon, b.tm_mon);
    EXPECT_EQ(a.tm_year, b.tm_year);
    EXPECT_EQ(a.tm_wday, b.tm_wday);
    EXPECT_EQ(a.tm_yday, b.tm_yday);
    EXPECT_EQ(a.tm_isdst, b.tm_isdst);
}

TEST(CustomPropertyTest, DefaultIsTheIntZeroWithoutAName)
{
    const CustomProperty property;
    EXPECT_EQ(TypeOf(property), kCustomPropertyType_Int);
    // Both outputs start with values that differ from the expected ones, so the checks prove that
    // Property wrote them.
    UTF16String name(u"untouched?");
    int32_t value = 99;
    property.Property(name, value);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(value, 0);
}

// Each kind through its constructor and through SetProperty, read back with
// the Property overload of that kind.
TEST(CustomPropertyTest, EachKindKeepsItsTypeNameAndValue)
{
    UTF16String name;
    {
        CustomProperty text(u"Author", UTF16String(u"Ann"));
        UTF16String value;
        text.Property(name, value);
        EXPECT_EQ(TypeOf(text), kCustomPropertyType_Text);
        EXPECT_EQ(name, UTF16String(u"Author"));
        EXPECT_EQ(value, UTF16String(u"Ann"));
        // A literal is a text, not a bool.
        EXPECT_EQ(TypeOf(CustomProperty(u"Title", u"Pump")), kCustomPropertyType_Text);
        // The setter has to prefer text for a literal too: C++ ranks the built-in pointer-to-bool
        // conversion above a user-defined conversion to UTF16String.
        text.SetProperty(u"Title", u"Valve");
        text.Property(name, value);
        EXPECT_EQ(TypeOf(text), kCustomPropertyType_Text);
        EXPECT_EQ(value, UTF16String(u"Valve"));
    }
    {
        const CustomProperty number(u"Revision", int32_t{-12});
        int32_t value = 0;
        number.Property(name, value);
        EXPECT_EQ(TypeOf(number), kCustomPropertyType_Int);
        EXPECT_EQ(value, -12);
    }
    {
        const CustomProperty ratio(u"Scale", 2.5);
        double value = 0;
        ratio.Property(name, value);
        EXPECT_EQ(TypeOf(ratio), kCustomPropertyType_Double);
        EXPECT_EQ(name, UTF16String(u"Scale"));
        // 2.5 has an exact binary form, so comparing doubles with EXPECT_EQ is sound here, as it
        // is for 1.25 further down.
        EXPECT_EQ(value, 2.5);
    }
    {
        CustomProperty flag(u"Released", true);
        bool value = false;
        flag.Property(name, value);
        EXPECT_EQ(TypeOf(flag), kCustomPropertyType_Bool);
        EXPECT_TRUE(value);
        // value is true at this point, so a setter that stored nothing would leave it true and
        // fail the next check.
        flag.SetProperty(u"Released", false);
        flag.Property(name, value);
        EXPECT_FALSE(value);
    }
    {
        CustomProperty date(u"Checked", Date());
        tm value{};
        date.Property(name, value);
        EXPECT_EQ(TypeOf(date), kCustomPropertyType_Date);
        ExpectSameDate(value, Date());
    }
}

// The text has a field of its own; the other kinds share the value slot.
TEST(CustomPropertyTest, TextHasItsOwnFieldTheOthersShareOneSlot)
{
    // The steps build on each other: 7 goes into the shared slot, the text leaves that slot alone,
    // and the double then overwrites it while the text survives.
    CustomProperty property(u"Count", int32_t{7});
    property.SetProperty(u"Note", UTF16String(u"seven"));
    EXPECT_EQ(TypeOf(property), kCustomPropertyType_Text);
    UTF16String name;
    int32_t number = 0;
    // Reads an int although the tag now says text. The slot still holds 7, and the name is the one
    // from the latest SetProperty.
    property.Property(name, number);
    EXPECT_EQ(name, UTF16String(u"Note"));
    EXPECT_EQ(number, 7);

    property.SetProperty(u"Weight", 1.25);
    double weight = 0;
    property.Property(name, weight);
    EXPECT_EQ(weight, 1.25);
    UTF16String text;
    property.Property(name, text);
    EXPECT_EQ(text, UTF16String(u"seven"));

    // A bool read after a double is some bool, never an invalid one.
    bool flag = false;
    property.Property(name, flag);
    EXPECT_TRUE(flag == true || flag == false);
}

TEST(CustomPropertyTest, CopiesCarryEveryField)
{
    CustomProperty date(u"Checked", Date());
    const CustomProperty copy(date);
    // The original turns into an int property after the copy was taken, so the checks on copy also
    // show that the two share no state.
    date.SetProperty(u"Other", int32_t{3});
    UTF16String name;
    tm value{};
    copy.Property(name, value);
    EXPECT_EQ(name, UTF16String(u"Checked"));
    EXPECT_EQ(TypeOf(copy), kCustomPropertyType_Date);
    ExpectSameDate(value, Date());

    CustomProperty assigned;
    assigned = copy;
    // Going through a reference keeps compilers from warning about an assignment of a variable to
    // itself.
    const CustomProperty& self = assigned;
    assigned = self;
    CustomProperty moved(std::move(assigned));  // a move copies
    EXPECT_EQ(TypeOf(assigned), kCustomPropertyType_Date);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(TypeOf(moved), kCustomPropertyType_Date);
}

}  // namespace
}  // namespace Zel
