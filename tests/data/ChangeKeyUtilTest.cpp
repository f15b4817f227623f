// Change-key texts byte for byte: the double text with its zero band and
// rounding, the integer and value overloads, file properties, extension keys,
// forwarding to geometry data and the digest.
#include "zel/data/ChangeKeyUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/DataRootDoubles.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/Color.h"
#include "zel/core/CustomProperty.h"
#include "zel/core/IdSet.h"
#include "zel/core/Time.h"
#include "zel/data/GeometryChecksumUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"
#include "zel/model/FileProperties.h"

namespace Zel {
namespace {

using test::Std;

// Pins the exact text that each append call adds to a change key. The tests that use this helper
// pass their values in one call on a fresh key, so the returned text is what that call alone
// wrote. Tests about several appends, the digest or the geometry calls keep their own key and let
// it grow between checks. File properties and extension objects are played by two doubles further
// down, which answer from tables the test fills before it asks for the key.
template <class... Values>
std::string KeyOf(const Values&... values)
{
    UTF8String key;
    ChangeKeyUtil::Append(key, values...);
    return Std(key);
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(ChangeKeyUtilTest, DoubleTexts)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The nextafter entries are the doubles directly beside 1e-13, so they pin the band as open:
    // 1e-13 itself is already outside. 0.0078125 is 2^-7 and exact in binary, hence a true tie
    // that plain "%.6f" would round to the even 0.007812; the key needs 0.007813. At
    // 1048576.0078125 neighbouring doubles are about 2.3e-10 apart, so a tiny shift is lost.
    // Negating the NaN flips its sign bit, and that sign is printed too.
    const DoubleCase cases[] = {
        // Closer to zero than 1e-13 is zero, never with a sign.
        {0.0, "0.000000"},
        {-0.0, "0.000000"},
        {1e-14, "0.000000"},
        {-1e-14, "0.000000"},
        {std::nextafter(1e-13, 0.0), "0.000000"},
        {std::nextafter(-1e-13, 0.0), "0.000000"},
        {std::numeric_limits<double>::denorm_min(), "0.000000"},
        {-std::numeric_limits<double>::denorm_min(), "0.000000"},
        // From 1e-13 on, the value moves away from zero and keeps its sign.
        {1e-13, "0.000000"},
        {-1e-13, "-0.000000"},
        {std::nextafter(-1e-13, -1.0), "-0.000000"},
        {-1e-10, "-0.000000"},
        // Half-way and just short of half-way round away from zero.
        {0.0000005, "0.000001"},
        {-0.0000005, "-0.000001"},
        {0.0000004, "0.000000"},
        {0.0078125, "0.007813"},
        {-0.0078125, "-0.007813"},
        {2.0000005, "2.000001"},
        // Where the shift is below the value's precision, a tie stays a tie
        // and rounds to even, as "%.6f" does.
        {1048576.0078125, "1048576.007812"},
        {1.0, "1.000000"},
        {-2.5, "-2.500000"},
        {123456789.125, "123456789.125000"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNaN, "nan"},
        {-kNaN, "-nan"},
    };
    // The value is streamed into the failure message because many cases share the text "0.000000",
    // so the text alone would not tell which one failed.
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOf(c.value), c.text) << c.value;
    }
    // The largest doubles print every integer digit.
    const std::string huge = KeyOf(1e308);
    // 309 integer digits, the point and six decimals make 316 characters.
    EXPECT_EQ(huge.size(), 316u);
    // The double nearest to 1e308 is slightly larger than it, so the 18th digit is 1. The key
    // holds the exact stored value, not a shortened decimal padded with zeros.
    EXPECT_EQ(huge.substr(0, 18), "100000000000000001");
    EXPECT_EQ(huge.substr(huge.size() - 7), ".000000");
    // The largest double, about 1.8e308, also has 309 integer digits; the minus sign makes it 317,
    // the longest text a finite double can give here.
    EXPECT_EQ(KeyOf(-std::numeric_limits<double>::max()).size(), 317u);
}

TEST(ChangeKeyUtilTest, ValuesAreConcatenatedWithoutSeparators)
{
    // 12 then 3 and 1 then 23 are different inputs with equal keys, because nothing marks where
    // one value ends. Adding a separator would change the text of every key built from several
    // values.
    UTF8String ones;
    ChangeKeyUtil::Append(ones, 12);
    ChangeKeyUtil::Append(ones, 3);
    UTF8String others;
    ChangeKeyUtil::Append(others, 1);
    ChangeKeyUtil::Append(others, 23);
    EXPECT_EQ(Std(ones), "123");
    EXPECT_EQ(ones, others);

    UTF8String flags;
    // Both overloads of the description call leave the key alone: the final text "10" holds just
    // the two bools, written as 1 and 0.
    ChangeKeyUtil::dump_description(flags, UTF8String("Flags"));
    ChangeKeyUtil::dump_description(flags, "Flags");
    ChangeKeyUtil::Append(flags, true);
    ChangeKeyUtil::Append(flags, false);
    EXPECT_EQ(Std(flags), "10");

    // The text already in the key must survive, since appending only extends it. Two doubles in
    // one call run together the same way as two separate calls would.
    UTF8String key("kept:");
    ChangeKeyUtil::Append(key, 1.0, 2.0);
    EXPECT_EQ(Std(key), "kept:1.0000002.000000");
}

TEST(ChangeKeyUtilTest, IntegersAndEnumerations)
{
    EXPECT_EQ(KeyOf(int32_t{-42}), "-42");
    EXPECT_EQ(KeyOf(std::numeric_limits<int32_t>::min()), "-2147483648");
    // The unsigned maxima catch a detour through a signed or narrower type: read as signed 32-bit,
    // this value would come out as -1.
    EXPECT_EQ(KeyOf(std::numeric_limits<uint32_t>::max()), "4294967295");
    EXPECT_EQ(KeyOf(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // Enumerators are written as their numbers, not their names, so renumbering an enumeration
    // changes the key text and fails here.
    EXPECT_EQ(KeyOf(kUnitType_Kilogram), "38");
    // A unit beyond the named ones is written as the 32-bit unsigned value.
    EXPECT_EQ(KeyOf(static_cast<UnitTypeEnum>(-1)), "4294967295");
    EXPECT_EQ(KeyOf(IProfileData::kProfileType_Area), "2");
}

TEST(ChangeKeyUtilTest, SpecifiedTriplesAndPoints)
{
    // An unspecified triple is replaced by a single "#"; none of its three coordinates reach the
    // key.
    EXPECT_EQ(KeyOf(kIsValueSpecified_No, 1.0, 2.0, 3.0), "#");
    // 7 is neither of the two named answers used here and still gives "#", so coordinates are
    // written for an explicit yes and not merely for anything but no.
    EXPECT_EQ(KeyOf(static_cast<IsValueSpecifiedEnum>(7), 1.0, 2.0, 3.0), "#");
    EXPECT_EQ(KeyOf(kIsValueSpecified_Yes, 1.0, 2.0, 3.0), "1.0000002.0000003.000000");
    EXPECT_EQ(KeyOf(Position(1.0, -2.0, 0.5)), "1.000000-2.0000000.500000");
    EXPECT_EQ(KeyOf(Vector(0.0, 0.0, -1.0)), "0.0000000.000000-1.000000");
    // The unit vector is normalised before it is written: (0, 3, 4) has length 5, which gives 0,
    // 0.6 and 0.8.
    EXPECT_EQ(KeyOf(UnitVector(0.0, 3.0, 4.0)), "0.0000000.6000000.800000");
}

TEST(ChangeKeyUtilTest, MatricesRowByRow)
{
    const std::string one = "1.000000";
    const std::string zero = "0.000000";
    // Sixteen entries of eight characters each make 128. The identity reads the same by rows and
    // by columns, so it cannot show the order; the translation below does.
    const std::string identity = KeyOf(Matrix3d());
    EXPECT_EQ(identity.size(), 128u);
    EXPECT_EQ(identity, one + zero + zero + zero + zero + one + zero + zero + zero + zero + one + zero + zero +
                            zero + zero + one);
    // The offsets 1, 2 and 3 close the first three rows, as the fourth, eighth and twelfth
    // entries. Written by columns they would stand together near the end instead.
    EXPECT_EQ(KeyOf(Matrix3d(Transf::TranslateTransf(Vector(1.0, 2.0, 3.0)))),
              one + zero + zero + one + zero + one + zero + "2.000000" + zero + zero + one + "3.000000" + zero +
                  zero + zero + one);
}

TEST(ChangeKeyUtilTest, TextsSetsColoursAndTimes)
{
    EXPECT_EQ(KeyOf(UTF8String("abc")), "abc");
    // The explicit length 3 keeps the zero byte inside the text. Code that treated the text as a C
    // string would stop after "a".
    EXPECT_EQ(KeyOf(test::Bytes(std::string("a\0b", 3))), std::string("a\0b", 3));
    // UTF-16 text enters the key as UTF-8, so each of the two non-ASCII letters becomes two bytes.
    EXPECT_EQ(KeyOf(UTF16String(u"Gr\u00FC\u00DF")), "Gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(KeyOf(UTF16String()), "");

    // An id set is written in insertion order with its duplicates, here "bab", so the same ids
    // added in another order give a different key. An empty set adds nothing, not even a
    // placeholder.
    IdSet ids;
    EXPECT_EQ(KeyOf(ids), "");
    ids.AddWithoutUniquenessCheck("b");
    ids.AddWithoutUniquenessCheck("a");
    ids.AddWithoutUniquenessCheck("b");
    EXPECT_EQ(KeyOf(ids), "bab");

    // Three components are given but four are written: the last defaults to 255, so "123255" is 1,
    // 2, 3, 255. The next case passes 0 for it explicitly.
    EXPECT_EQ(KeyOf(Color(1, 2, 3)), "123255");
    EXPECT_EQ(KeyOf(Color(255, 0, 16, 0)), "2550160");
    EXPECT_EQ(KeyOf(Time(test::CalendarFields(2002, 1, 1, 10, 0, 1))), "2002-Jan-01 10:00:01");
    // A default time adds nothing at all, unlike an unspecified creation date in the file
    // properties, which is written as "#".
    EXPECT_EQ(KeyOf(Time()), "");
}

TEST(ChangeKeyUtilTest, FillSetMergesIdsInByteOrder)
{
    IdSet ids;
    for (const char* id : {"b", "a", "b"}) {
        ids.AddWithoutUniquenessCheck(id);
    }
    // The target already holds "c" and must keep it, since the ids are merged in and do not
    // replace the contents. The std::set drops the second "b" and sorts the rest.
    std::set<UTF8String> target{UTF8String("c")};
    ChangeKeyUtil::FillSet(ids, target);
    EXPECT_EQ(target, (std::set<UTF8String>{UTF8String("a"), UTF8String("b"), UTF8String("c")}));
}

TEST(ChangeKeyUtilTest, DigestReplacesTheWholeKey)
{
    // An empty key stays empty instead of becoming the digest of empty input, so "nothing was
    // written" can still be recognised afterwards.
    UTF8String empty;
    ChangeKeyUtil::ToSHA1(empty);
    EXPECT_TRUE(empty.IsEmpty());

    UTF8String key;
    // The digest is taken over the joined bytes, so "ab" and "c" give the well-known SHA-1 of
    // "abc". It is written as 40 upper-case hexadecimal digits.
    ChangeKeyUtil::Append(key, UTF8String("ab"));
    ChangeKeyUtil::Append(key, UTF8String("c"));
    ChangeKeyUtil::ToSHA1(key);
    EXPECT_EQ(Std(key), "A9993E364706816ABA3E25717850C26C9CD0D89D");

    EXPECT_EQ(Std(ChangeKeyUtil::s_placeholder), "#");
}

TEST(ChangeKeyUtilTest, GeometryIsForwardedToItsCheckSum)
{
    const test::CurveRootDouble curve;
    const test::SurfaceRootDouble surface;
    test::ProfileRootDouble profile;
    profile.type = IProfileData::kProfileType_Curve;
    profile.typeCode = kDataReturnCode_Ok;

    UTF8String key;
    // The casts choose the overload, because a bare nullptr would not say which of the three
    // interfaces is meant. A null pointer adds nothing, and no "#" either.
    ChangeKeyUtil::Append(key, static_cast<const ICurveData*>(nullptr), kSnapshotVersion_5);
    ChangeKeyUtil::Append(key, static_cast<const ISurfaceData*>(nullptr), kSnapshotVersion_5);
    ChangeKeyUtil::Append(key, static_cast<const IProfileData*>(nullptr), kSnapshotVersion_5);
    EXPECT_TRUE(key.IsEmpty());

    ChangeKeyUtil::Append(key, static_cast<const ICurveData*>(&curve), kSnapshotVersion_5);
    ChangeKeyUtil::Append(key, static_cast<const ISurfaceData*>(&surface), kSnapshotVersion_5);
    ChangeKeyUtil::Append(key, static_cast<const IProfileData*>(&profile), kSnapshotVersion_5);
    const std::string direct = Std(key);
    // The three literals join into one string; they are split where the curve text ends and the
    // surface text ends, and the last "1" is the profile's.
    EXPECT_EQ(direct, "000.0000000.000000" "00000.0000000.0000000.0000000.0000000" "1");

    UTF8String forwarded;
    // Fresh curve and surface objects are used for the direct calls, so equal texts show that both
    // routes write the same content and that it does not depend on object identity.
    test::CurveRootDouble mutableCurve;
    test::SurfaceRootDouble mutableSurface;
    GeometryChecksumUtil::AppendCurveChecksum(forwarded, nullptr, kSnapshotVersion_5);
    GeometryChecksumUtil::AppendSurfaceChecksum(forwarded, nullptr, kSnapshotVersion_5);
    GeometryChecksumUtil::AppendProfileChecksum(forwarded, nullptr, kSnapshotVersion_5);
    EXPECT_TRUE(forwarded.IsEmpty());
    GeometryChecksumUtil::AppendCurveChecksum(forwarded, &mutableCurve, kSnapshotVersion_5);
    GeometryChecksumUtil::AppendSurfaceChecksum(forwarded, &mutableSurface, kSnapshotVersion_5);
    GeometryChecksumUtil::AppendProfileChecksum(forwarded, &profile, kSnapshotVersion_5);
    EXPECT_EQ(Std(forwarded), direct);
}

// File properties that answer what a test gives them; every other getter
// keeps the default (not specified).
class FilePropertiesDouble : public FileProperties {
public:
    // An entry with an empty text still counts as specified. A getter without an entry answers no,
    // so a misspelt name here shows up as an unexpected "#".
    std::map<std::string, std::u16string> texts;  // getter name -> value
    std::set<std::string> answersWithoutWriting;  // getter names answering 1 without a value
    std::optional<std::tm> created;
    std::optional<UnitTypeEnum> mass;
    std::optional<UnitTypeEnum> time;
    std::vector<CustomProperty> custom;

    IsValueSpecifiedEnum Title(UTF16String& v) const override { return Text("Title", v); }
    IsValueSpecifiedEnum Author(UTF16String& v) const override { return Text("Author", v); }
    IsValueSpecifiedEnum Organization(UTF16String& v) const override { return Text("Organization", v); }
    IsValueSpecifiedEnum Description(UTF16String& v) const override { return Text("Description", v); }
    IsValueSpecifiedEnum OriginalSystem(UTF16String& v) const override { return Text("OriginalSystem", v); }
    IsValueSpecifiedEnum PartNumber(UTF16String& v) const override { return Text("PartNumber", v); }
    IsValueSpecifiedEnum Revision(UTF16String& v) const override { return Text("Revision", v); }
    IsValueSpecifiedEnum Preprocessor(UTF16String& v) const override { return Text("Preprocessor", v); }
    IsValueSpecifiedEnum Authorisation(UTF16String& v) const override { return Text("Authorisation", v); }
    IsValueSpecifiedEnum CreationDate(Time& date) const override
    {
        if (!created) {
            return kIsValueSpecified_No;
        }
        date = Time(*created);
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum MassUnit(UnitTypeEnum& unit) const override { return Unit(mass, unit); }
    IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& unit) const override { return Unit(time, unit); }
    // One more than the list holds, so the caller always meets an index whose query fails, even
    // when the list is empty.
    uint32_t CustomPropertyCount() const override { return static_cast<uint32_t>(custom.size() + 1); }
    // One index past the list answers 0 and leaves the property alone.
    IsValueSpecifiedEnum CustomProp(uint32_t index, CustomProperty& property) const override
    {
        if (index >= custom.size()) {
            return kIsValueSpecified_No;
        }
        property = custom[index];
        return kIsValueSpecified_Yes;
    }

private:
    IsValueSpecifiedEnum Text(const std::string& getter, UTF16String& value) const
    {
        // Checked before the table, so a name listed in both places answers yes and leaves the
        // caller's string as it was.
        if (answersWithoutWriting.count(getter) != 0) {
            return kIsValueSpecified_Yes;
        }
        const auto found = texts.find(getter);
        if (found == texts.end()) {
            return kIsValueSpecified_No;
        }
        value = UTF16String(found->second.c_str());
        return kIsValueSpecified_Yes;
    }
    static IsValueSpecifiedEnum Unit(const std::optional<UnitTypeEnum>& given, UnitTypeEnum& unit)
    {
        if (!given) {
            return kIsValueSpecified_No;
        }
        unit = *given;
        return kIsValueSpecified_Yes;
    }
};

TEST(ChangeKeyUtilTest, FileProperties)
{
    FilePropertiesDouble none;
    none.custom.clear();
    // Nine texts, the date, two units; the one custom index answers 0 and
    // leaves a default property (the int 0).
    EXPECT_EQ(KeyOf(static_cast<const FileProperties*>(&none)), "############0");

    FilePropertiesDouble all;
    all.texts = {{"Title", u"T"},       {"Author", u"Ann"},         {"Organization", u"Org"},
                 {"Description", u""},  {"OriginalSystem", u"Sys"}, {"PartNumber", u"P-1"},
                 {"Revision", u"B"},    {"Preprocessor", u"pre"},   {"Authorisation", u"\u00FC"}};
    all.created = test::CalendarFields(2024, 1, 5, 7, 8, 9);
    all.mass = kUnitType_Kilogram;
    all.time = kUnitType_Second;
    all.custom = {CustomProperty(u"name", UTF16String(u"x")), CustomProperty(u"n", int32_t{-3}),
                  CustomProperty(u"d", 2.5), CustomProperty(u"b", true),
                  CustomProperty(u"t", test::CalendarFields(2002, 1, 1, 10, 0, 1))};
    // The empty description leaves no trace between "Org" and "Sys", since it is specified and
    // gets no "#". "3845" is the mass unit 38 followed by the time unit 45. Custom properties add
    // their values without their names: "x", -3, 2.500000, 1 and the date. The closing "0" is a
    // default property, so the date before it is not carried over to the failing index.
    EXPECT_EQ(KeyOf(static_cast<const FileProperties*>(&all)),
              "TAnnOrgSysP-1Bpre\xC3\xBC"
              "2024-Jan-05 07:08:09"
              "3845"
              "x-32.5000001"
              "2002-Jan-01 10:00:01"
              "0");

    // The nine texts share one working string: a getter that answers 1
    // without writing repeats the text before it.
    FilePropertiesDouble repeating;
    // The second "T" is the author's. Seven more texts, the date and two units are unspecified,
    // which makes ten "#" before the custom "0".
    repeating.texts = {{"Title", u"T"}};
    repeating.answersWithoutWriting = {"Author"};
    EXPECT_EQ(KeyOf(static_cast<const FileProperties*>(&repeating)), "TT##########0");

    EXPECT_EQ(KeyOf(static_cast<const FileProperties*>(nullptr)), "");
}

class ExtensionObject : public test::GenericObjectDouble {
public:
    // type id -> answer and key
    std::map<std::string, std::pair<IsValueSpecifiedEnum, std::string>> keys;
    // Mutable because the recording happens inside a const getter.
    mutable std::vector<std::string> asked;

    IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const UTF8String& typeId, SnapshotVersionEnum version,
                                                        UTF8String& key) const override
    {
        // The "/dirty" suffix reveals a caller that passes in a string still holding the previous
        // id's key.
        asked.push_back(Std(typeId) + "/" + std::to_string(version) + (key.IsEmpty() ? "" : "/dirty"));
        const auto found = keys.find(Std(typeId));
        if (found == keys.end()) {
            return kIsValueSpecified_No;
        }
        // The key is written even when the answer is no, so a test can tell whether the caller
        // obeys the answer or just takes whatever text it finds.
        key = test::Bytes(found->second.second);
        return found->second.first;
    }
};

TEST(ChangeKeyUtilTest, ExtensionDataKeys)
{
    ExtensionObject object;
    object.keys = {{"a", {kIsValueSpecified_Yes, "KA"}},
                   {"b", {kIsValueSpecified_No, "KB"}},
                   {"c", {kIsValueSpecified_Yes, ""}},
                   {"d", {kIsValueSpecified_Yes, "KD"}}};
    IdSet ids;
    for (const char* id : {"a", "b", "c", "x", "d"}) {
        ids.AddWithoutUniquenessCheck(id);
    }

    UTF8String key("k:");
    ChangeKeyUtil::AppendExtensionDataToChangekey(&object, ids, key, kSnapshotVersion_4);
    // "b" wrote "KB" but answered no, "c" answered yes with an empty text and "x" is unknown. None
    // of them leaves anything, not even a placeholder.
    EXPECT_EQ(Std(key), "k:KAKD");
    // Each id is asked once, in set order, with the version passed through. "b" comes right after
    // "a" delivered "KA" and has no "/dirty", so the working string is emptied between ids.
    EXPECT_EQ(object.asked, (std::vector<std::string>{"a/4", "b/4", "c/4", "x/4", "d/4"}));

    object.asked.clear();
    // An empty id set asks the object nothing, and a null object is accepted; both leave the
    // existing key as it is.
    ChangeKeyUtil::AppendExtensionDataToChangekey(&object, IdSet(), key, kSnapshotVersion_4);
    ChangeKeyUtil::AppendExtensionDataToChangekey(nullptr, ids, key, kSnapshotVersion_4);
    EXPECT_EQ(Std(key), "k:KAKD");
    EXPECT_TRUE(object.asked.empty());
}

}  // namespace
}  // namespace Zel
