// The three UTF string classes: the shared operations once for all three
// (typed tests), then what differs per class: conversions, exports into
// other encodings, case mapping and the validating UTF-8 constructor.
#include "zel/core/UTFString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "zel/platform/InvalidParameterHandler.h"

namespace {

using Zel::kIsValueSpecified_No;
using Zel::kIsValueSpecified_Yes;
using Zel::UTF16String;
using Zel::UTF32String;
using Zel::UTF8String;

// The largest size_t. A failed search in a string with text writes it to the found position, and
// the edit tests pass it as a position that can't exist.
constexpr size_t npos = static_cast<size_t>(-1);

// Units of an ASCII text in the unit type of S, zero-terminated.
template <class S>
std::vector<typename S::Unit> U(const char* ascii)
{
    // The cast through unsigned char keeps a byte of 0x80 or more from being sign-extended into a
    // wider unit. The terminator is part of the vector, so its size is one more than the text
    // length and counted callers subtract 1. The result is usually a temporary: its data() pointer
    // is good only until the end of the full expression.
    std::vector<typename S::Unit> units;
    for (const char* p = ascii; *p != '\0'; ++p) {
        units.push_back(static_cast<typename S::Unit>(static_cast<unsigned char>(*p)));
    }
    units.push_back(0);
    return units;
}

// Goes through the pointer constructor, so the length comes from the terminator. The vector dies
// when the return statement ends, so the tests rely on S having copied the units.
template <class S>
S Make(const char* ascii)
{
    return S(U<S>(ascii).data());
}

// Goes through the counted constructor, so zeros among the units stay part of the text, which Make
// can't achieve. No terminator is supplied here; the string has to add its own. Values are cut to
// the unit's width, so typed tests stay at or below 0xFF.
template <class S>
S MakeUnits(std::initializer_list<unsigned> units)
{
    std::vector<typename S::Unit> v;
    for (unsigned u : units) {
        v.push_back(static_cast<typename S::Unit>(u));
    }
    return S(v.data(), v.size());
}

// Reads by Length() instead of stopping at a zero, so embedded zeros show up in the result. Going
// through the unsigned unit type first makes a char of 0xFF come out as 255 and not as 4294967295
// where char is signed.
template <class S>
std::vector<unsigned> UnitsOf(const S& s)
{
    std::vector<unsigned> v;
    for (size_t i = 0; i < s.Length(); ++i) {
        v.push_back(static_cast<std::make_unsigned_t<typename S::Unit>>(s.Value()[i]));
    }
    return v;
}

// The fixture holds nothing; it is a template only so that each typed test receives its string
// class as TypeParam.
template <class S>
class UTFStringCommon : public ::testing::Test {};

using StringTypes = ::testing::Types<UTF8String, UTF16String, UTF32String>;
// Each TYPED_TEST on this fixture runs once per listed class, so its body must hold for units of
// one, two and four bytes alike.
TYPED_TEST_SUITE(UTFStringCommon, StringTypes);

TYPED_TEST(UTFStringCommon, LayoutIsTwoPointers)
{
    // Adding a data member or a first virtual function to a string class would break this size.
    EXPECT_EQ(sizeof(TypeParam), 2 * sizeof(void*));
}

TYPED_TEST(UTFStringCommon, LengthBytesAndTerminator)
{
    using S = TypeParam;
    const S abc = Make<S>("abc");
    EXPECT_EQ(abc.Length(), 3u);
    // Bytes() leaves the terminator out: "abc" is 3, 6 or 12 bytes depending on the unit.
    EXPECT_EQ(abc.Bytes(), 3 * sizeof(typename S::Unit));
    EXPECT_EQ(abc.Value()[3], 0u);
    EXPECT_FALSE(abc.IsEmpty());
    const S empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty string still points at a readable zero unit, so callers can use Value() without a
    // null test. This is an ASSERT because the next line dereferences the pointer.
    ASSERT_NE(empty.Value(), nullptr);
    EXPECT_EQ(empty.Value()[0], 0u);
    // The cast gives the null pointer the unit pointer type, so the one-argument text constructor
    // is chosen. Null counts as an empty text.
    EXPECT_TRUE(S(static_cast<const typename S::Unit*>(nullptr)).IsEmpty());
}

TYPED_TEST(UTFStringCommon, EmbeddedZerosAreUnits)
{
    using S = TypeParam;
    const S s = MakeUnits<S>({'a', 0, 'b', 0});
    EXPECT_EQ(s.Length(), 4u);
    // A plain pointer ends at its first zero, so four units are compared with one and the shared
    // 'a' is not enough for equality.
    EXPECT_FALSE(s == U<S>("a").data());
    EXPECT_NE(s, Make<S>("a"));
    // Copy construction and assignment go by length, so the zeros and everything behind them
    // survive.
    const S copy(s);
    EXPECT_EQ(UnitsOf(copy), (std::vector<unsigned>{'a', 0, 'b', 0}));
    EXPECT_EQ(copy, s);
    S assigned;
    assigned = s;
    EXPECT_EQ(assigned.Length(), 4u);
    // Appending a string takes it up to its first zero; counted Append takes all.
    S joined = Make<S>("x");
    joined += s;
    EXPECT_EQ(UnitsOf(joined), (std::vector<unsigned>{'x', 'a'}));
    // The source is the four counted units, appended behind "xa", which gives six units with both
    // zeros kept.
    joined.Append(s.Value(), s.Length());
    EXPECT_EQ(UnitsOf(joined), (std::vector<unsigned>{'x', 'a', 'a', 0, 'b', 0}));
}

TYPED_TEST(UTFStringCommon, FindNeedle)
{
    using S = TypeParam;
    // Holds the return value and the position written, since Find reports its answer through both.
    struct Case {
        const char* text;
        const char* needle;
        size_t pos;
        Zel::IsValueSpecifiedEnum answer;
        size_t found;
    };
    // The start position may equal the length: an empty needle is found at 3 in "abc" but not at
    // 4. In "aaab" the try at 0 matches "aa" and fails on the third unit, so the search has to
    // resume at 1 and not behind the units already matched.
    const Case cases[] = {
        {"abcabc", "bc", 0, kIsValueSpecified_Yes, 1},
        {"abcabc", "bc", 2, kIsValueSpecified_Yes, 4},
        {"abcabc", "bc", 5, kIsValueSpecified_No, npos},
        {"abcabc", "abc", 3, kIsValueSpecified_Yes, 3},
        {"abcabc", "abd", 0, kIsValueSpecified_No, npos},
        {"ab", "abc", 0, kIsValueSpecified_No, npos},
        {"abc", "", 3, kIsValueSpecified_Yes, 3},
        {"abc", "", 4, kIsValueSpecified_No, npos},
        {"aaab", "aab", 0, kIsValueSpecified_Yes, 1},
    };
    for (const Case& c : cases) {
        // 77 is not a right answer in any row, so a call that forgets to write the position is
        // noticed.
        size_t found = 77;
        EXPECT_EQ(Make<S>(c.text).Find(U<S>(c.needle).data(), c.pos, found), c.answer) << c.text << "/" << c.needle;
        EXPECT_EQ(found, c.found) << c.text << "/" << c.needle << " at " << c.pos;
    }
    // An empty string answers No before it writes anything, even for the empty needle that "abc"
    // finds at its end. Callers therefore can't count on npos after every failed search.
    size_t untouched = 77;
    EXPECT_EQ(S().Find(U<S>("a").data(), 0, untouched), kIsValueSpecified_No);
    EXPECT_EQ(S().Find(U<S>("").data(), 0, untouched), kIsValueSpecified_No);
    EXPECT_EQ(untouched, 77u);
}

TYPED_TEST(UTFStringCommon, FindAndRFindUnit)
{
    using S = TypeParam;
    using T = typename S::Unit;
    const S s = Make<S>("abcab");
    size_t found = 77;
    EXPECT_EQ(s.Find(T('b'), 0, found), kIsValueSpecified_Yes);
    EXPECT_EQ(found, 1u);
    // The start position is included in the search and the result counts from the start of the
    // string: from 2, the next 'b' in "abcab" is at 4.
    EXPECT_EQ(s.Find(T('b'), 2, found), kIsValueSpecified_Yes);
    EXPECT_EQ(found, 4u);
    EXPECT_EQ(s.Find(T('z'), 0, found), kIsValueSpecified_No);
    EXPECT_EQ(found, npos);
    // Set back to 77 because the previous call already left npos here. Starting at 5, the length,
    // is a normal failed search and writes npos again.
    found = 77;
    EXPECT_EQ(s.Find(T('a'), 5, found), kIsValueSpecified_No);
    EXPECT_EQ(found, npos);
    // RFind works from the end, so it reports the 'a' at 3 and not the one at 0.
    EXPECT_EQ(s.RFind(T('a'), found), kIsValueSpecified_Yes);
    EXPECT_EQ(found, 3u);
    EXPECT_EQ(s.RFind(T('z'), found), kIsValueSpecified_No);
    EXPECT_EQ(found, npos);
    // A zero unit is found like any other.
    EXPECT_EQ(MakeUnits<S>({'a', 0, 'b'}).Find(T(0), 0, found), kIsValueSpecified_Yes);
    EXPECT_EQ(found, 1u);
    // As with a text needle, both unit searches leave the position alone when the string is empty.
    size_t untouched = 77;
    EXPECT_EQ(S().Find(T('a'), 0, untouched), kIsValueSpecified_No);
    EXPECT_EQ(S().RFind(T('a'), untouched), kIsValueSpecified_No);
    EXPECT_EQ(untouched, 77u);
}

TYPED_TEST(UTFStringCommon, Substr)
{
    using S = TypeParam;
    const S hello = Make<S>("hello");
    // A negative count means everything up to the end. INT32_MIN below makes sure the count is not
    // negated on the way, as its positive counterpart doesn't fit in 32 bits.
    EXPECT_EQ(hello.Substr(2, -1), Make<S>("llo"));
    EXPECT_EQ(hello.Substr(1, 2), Make<S>("el"));
    // A count beyond the end is cut: from 3, only two units of "hello" remain.
    EXPECT_EQ(hello.Substr(3, 100), Make<S>("lo"));
    EXPECT_EQ(hello.Substr(0, INT32_MIN), hello);
    // Position 5 equals the length and is still valid; it yields an empty string. The first
    // position that throws is 6.
    EXPECT_TRUE(hello.Substr(5, 3).IsEmpty());
    EXPECT_TRUE(hello.Substr(0, 0).IsEmpty());
    // Written out instead of EXPECT_THROW so that the message can be compared as well as the type.
    try {
        (void)hello.Substr(6, 1);
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid string position");
    }
    // The position is not checked on an empty string, so the same call that throws for "hello"
    // returns an empty string here.
    EXPECT_TRUE(S().Substr(6, 1).IsEmpty());
    // The piece ends at the first zero, even if the range reaches further: {'a', 'b', 0, 'c'}
    // gives "ab" and loses the 'c'.
    EXPECT_EQ(MakeUnits<S>({'a', 'b', 0, 'c'}).Substr(0, -1), Make<S>("ab"));
}

TYPED_TEST(UTFStringCommon, Trim)
{
    using S = TypeParam;
    using T = typename S::Unit;
    struct Case {
        const char* text;
        const char* l;
        const char* r;
        const char* both;
    };
    // The rows cover units on both sides, a text made up of nothing else, a match that is only in
    // the middle and must stay, and an empty text.
    const Case cases[] = {
        {"xxaxx", "axx", "xxa", "a"},
        {"xxxx", "", "", ""},
        {"axa", "axa", "axa", "axa"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // Each trim works in place, so each one needs its own fresh string.
        S l = Make<S>(c.text);
        S r = Make<S>(c.text);
        S both = Make<S>(c.text);
        l.LTrim(T('x'));
        r.RTrim(T('x'));
        both.Trim(T('x'));
        EXPECT_EQ(l, Make<S>(c.l)) << c.text;
        EXPECT_EQ(r, Make<S>(c.r)) << c.text;
        EXPECT_EQ(both, Make<S>(c.both)) << c.text;
        // Trimming moves the end of the text, so the terminator has to stand at the new length.
        EXPECT_EQ(both.Value()[both.Length()], 0u);
    }
}

TYPED_TEST(UTFStringCommon, InsertAndReplace)
{
    using S = TypeParam;
    S s = Make<S>("ace");
    // Insert returns the string itself, and each position counts in the text as already changed:
    // "ace" becomes "abce", "abcde", "abcdef", then ">abcdef". Position 5 is the length at that
    // moment, so inserting at the end is allowed.
    s.Insert(1, Make<S>("b")).Insert(3, Make<S>("d")).Insert(5, Make<S>("f")).Insert(0, Make<S>(">"));
    EXPECT_EQ(s, Make<S>(">abcdef"));
    // Source and target are the same object. The result is ">a", the whole old text, then "bcdef";
    // moving the tail before the source is saved would insert units that were already shifted.
    s.Insert(2, s);
    EXPECT_EQ(s, Make<S>(">a>abcdefbcdef"));

    S r = Make<S>("hello world");
    r.Replace(0, 5, Make<S>("HEY"));
    EXPECT_EQ(r, Make<S>("HEY world"));
    // The count is cut at the end of the string, so 1000 replaces just the five units of "world".
    r.Replace(4, 1000, Make<S>("you"));
    EXPECT_EQ(r, Make<S>("HEY you"));
    // The fourth argument limits how much of the other string is used: the first 2 units of
    // "abcdef" take the place of "HEY".
    r.Replace(0, 3, Make<S>("abcdef"), 2);
    EXPECT_EQ(r, Make<S>("ab you"));
    r.Replace(0, 2, Make<S>("xy"), 100);  // n is cut to the other's length
    EXPECT_EQ(r, Make<S>("xy you"));
    r.Replace(2, 0, MakeUnits<S>({'-', 0, '-'}));  // up to the other's first zero
    EXPECT_EQ(r, Make<S>("xy- you"));
    // With an explicit count the zero no longer ends the source, so all three units replace the
    // single '-' at position 2.
    r.Replace(2, 1, MakeUnits<S>({'-', 0, '-'}), 3);
    EXPECT_EQ(UnitsOf(r), UnitsOf(MakeUnits<S>({'x', 'y', '-', 0, '-', ' ', 'y', 'o', 'u'})));

    S t = Make<S>("abc");
    // Position 4 is one past the end of "abc", the smallest bad value. npos is the largest: npos +
    // 1 wraps to 0, so a range test on the sum of position and count would let it pass. The text
    // must be unchanged after either exception.
    for (size_t bad : {size_t(4), npos}) {
        EXPECT_THROW(t.Insert(bad, Make<S>("x")), std::out_of_range);
        EXPECT_THROW(t.Replace(bad, 1, Make<S>("x")), std::out_of_range);
        EXPECT_EQ(t, Make<S>("abc"));
    }
    try {
        t.Insert(4, Make<S>("x"));
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid string position");
    }
    // On an empty string every position is its end.
    S e;
    e.Insert(3, Make<S>("q"));
    EXPECT_EQ(e, Make<S>("q"));
}

TYPED_TEST(UTFStringCommon, ConcatenationEndsAtFirstZero)
{
    using S = TypeParam;
    EXPECT_EQ(Make<S>("ab") + Make<S>("cd"), Make<S>("abcd"));
    EXPECT_EQ(Make<S>("ab") + U<S>("cd").data(), Make<S>("abcd"));
    // A zero in the left operand ends the whole result, so this is "a" and not "acd".
    EXPECT_EQ(MakeUnits<S>({'a', 0, 'b'}) + Make<S>("cd"), Make<S>("a"));
    EXPECT_EQ(Make<S>("ab") + MakeUnits<S>({'c', 0, 'd'}), Make<S>("abc"));
    EXPECT_EQ(S() + S(), S());

    // Sources inside the string's own buffer.
    S s = Make<S>("abc");
    // The source is the buffer that may have to grow. Releasing it before the units are copied
    // would read freed memory.
    s += s;
    EXPECT_EQ(s, Make<S>("abcabc"));
    // Starts inside the text, at its last two units "bc", and reads to the terminator, which the
    // append itself overwrites.
    s.Append(s.Value() + 4);
    EXPECT_EQ(s, Make<S>("abcabcbc"));
    // The assigned text overlaps its destination: "abcabcbc" from index 2 moves to the front as
    // "cabcbc".
    s = s.Value() + 2;
    EXPECT_EQ(s, Make<S>("cabcbc"));
    // Growing one unit at a time passes through many lengths with the source always in the old
    // buffer. Value() is fetched anew in each round because growth may move the buffer. Six units
    // plus 200 make 206, and the added ones are copies of the leading 'c'.
    for (int i = 0; i < 200; ++i) {
        s.Append(s.Value(), 1);
    }
    EXPECT_EQ(s.Length(), 206u);
    EXPECT_EQ(s.Value()[205], typename S::Unit('c'));
}

TYPED_TEST(UTFStringCommon, TooLongThrowsAndKeepsTheText)
{
    using S = TypeParam;
    S s = Make<S>("abc");
    try {
        // The length has to be refused before any unit is read, since the pointer has only three
        // units behind it. The limit must hold in units: for four-byte units the byte count of
        // npos / 2 wraps around in size_t and would look different from what was asked.
        s.Append(s.Value(), npos / 2);
        ADD_FAILURE() << "no throw";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "string too long");
    }
    EXPECT_EQ(s, Make<S>("abc"));
}

TYPED_TEST(UTFStringCommon, OrderIsUnsignedUnitOrder)
{
    using S = TypeParam;
    EXPECT_LT(Make<S>("ab"), Make<S>("abc"));
    EXPECT_LT(Make<S>("abc"), Make<S>("abd"));
    // Equal texts are not less than each other, which sorted containers need from the operator.
    EXPECT_FALSE(Make<S>("abc") < Make<S>("abc"));
    EXPECT_FALSE(Make<S>("abd") < Make<S>("abc"));
    EXPECT_LT(S(), Make<S>("a"));
    // Where char is signed, 0x80 is -128 and would sort before 'a' (0x61) if units were compared
    // as they are stored.
    EXPECT_LT(Make<S>("a"), MakeUnits<S>({0x80}));
    EXPECT_LT(Make<S>("a"), MakeUnits<S>({0xFF}));
    // Zeros count as units here too: the shorter text is a prefix of the longer one, so it comes
    // first.
    EXPECT_LT(MakeUnits<S>({'a', 0}), MakeUnits<S>({'a', 0, 0}));
}

TYPED_TEST(UTFStringCommon, CompareSignsAndEquality)
{
    using S = TypeParam;
    struct Case {
        const char* own;
        const char* text;
        int sign;
    };
    const Case cases[] = {
        {"abc", "abc", 0}, {"abc", "abd", -1}, {"abd", "abc", 1}, {"ab", "abc", -1},
        {"abc", "ab", 1},  {"", "", 0},        {"", "a", -1},     {"a", "", 1},
    };
    for (const Case& c : cases) {
        const int result = Make<S>(c.own).Compare(U<S>(c.text).data());
        // Reduces the result to -1, 0 or 1, because the one-byte class promises only the sign.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.own << " vs " << c.text;
        // The classes with wider units return exactly these three values, so callers may compare
        // them directly.
        if constexpr (sizeof(typename S::Unit) > 1) {
            EXPECT_EQ(result, c.sign) << "exactly -1, 0 or 1";
        }
        // Equality has its own operators for pointers and strings; they must agree with Compare in
        // each row.
        EXPECT_EQ(Make<S>(c.own) == U<S>(c.text).data(), c.sign == 0);
        EXPECT_EQ(Make<S>(c.own) == Make<S>(c.text), c.sign == 0);
        EXPECT_EQ(Make<S>(c.own) != Make<S>(c.text), c.sign != 0);
    }
    EXPECT_GT(MakeUnits<S>({0xFF}).Compare(U<S>("a").data()), 0);
    // The second unit is zero, but it still makes the string longer than "a", so the result is
    // positive and not 0.
    EXPECT_GT(MakeUnits<S>({'a', 0}).Compare(U<S>("a").data()), 0);
}

TYPED_TEST(UTFStringCommon, CopyMoveAndMovedFrom)
{
    using S = TypeParam;
    S a = Make<S>("text");
    S b(std::move(a));
    EXPECT_EQ(b, Make<S>("text"));
    // The target has given its buffer away, so assignment can't assume there is one to reuse. The
    // differing pointers below show that the copy doesn't share storage with its source.
    a = b;  // copy-assign to a moved-from string
    EXPECT_EQ(a, Make<S>("text"));
    EXPECT_NE(a.Value(), b.Value());

    // Moves the text out to c and back, which leaves c without text for the next step.
    S c(std::move(a));
    a = std::move(c);  // move-assign to a moved-from string
    EXPECT_EQ(a, Make<S>("text"));
    S d(std::move(c));  // moving a moved-from string leaves both empty-handed
    d = U<S>("other").data();
    EXPECT_EQ(d, Make<S>("other"));

    // The reference makes the self-assignment less obvious to the compiler, which may warn about a
    // direct one. Releasing the old buffer first would destroy the text in both the copy and the
    // move.
    S& self = a;
    a = self;
    EXPECT_EQ(a, Make<S>("text"));
    a = std::move(self);
    EXPECT_EQ(a, Make<S>("text"));

    // A moved-from string reads as empty and takes a new buffer when changed.
    S e(std::move(a));
    EXPECT_TRUE(a.IsEmpty());
    a.Append(U<S>("z").data());
    EXPECT_EQ(a, Make<S>("z"));
}

// A run of appends and edits, some of them from the string's own text, kept
// beside a standard string of the same units; empty strings met on the way
// (which share their storage) stay empty and terminated.
TYPED_TEST(UTFStringCommon, AppendsAndEditsMatchAReferenceText)
{
    using S = TypeParam;
    using T = typename S::Unit;
    // These two are never changed. If an edit of another string wrote into the storage that empty
    // strings share, their first unit would stop being zero and the next check would show it.
    const S witness;
    const S emptyCopy(witness);
    S s;
    std::basic_string<T> reference;
    // Runs after each step. The length is asserted first because the next line reads that many
    // units. A failed ASSERT leaves only the lambda, so later steps still run.
    const auto check = [&](const char* step) {
        ASSERT_EQ(s.Length(), reference.size()) << step;
        EXPECT_EQ(std::basic_string<T>(s.Value(), s.Length()), reference) << step;
        EXPECT_EQ(s.Value()[s.Length()], T(0)) << step;
        EXPECT_TRUE(witness.IsEmpty() && witness.Value()[0] == T(0)) << step;
        EXPECT_TRUE(emptyCopy.IsEmpty() && emptyCopy.Value()[0] == T(0)) << step;
    };
    // The vector includes the terminator, hence size() - 1 below: 8 units in each of 200 rounds,
    // 1600 in all.
    const std::vector<T> piece = U<S>("part-17/");
    for (int round = 0; round < 200; ++round) {
        s.Append(piece.data(), piece.size() - 1);
        reference.append(piece.data(), piece.size() - 1);
    }
    check("appends");
    // The five units from index 3 are "t-17/". They lie in the string's own buffer, which must
    // stay readable until they have been copied.
    s.Append(s.Value() + 3, 5);
    reference.append(reference.substr(3, 5));
    check("append from its own text");
    s += s;
    reference += std::basic_string<T>(reference);
    check("append of itself");
    // S(s) is a separate string, so unlike the append before it this insert has a source outside
    // the buffer. Position 2 makes nearly the whole text move up.
    s.Insert(2, S(s));
    reference.insert(2, std::basic_string<T>(reference));
    check("insert of a copy of itself");
    // Replaces every unit with nothing, so the length drops to zero and the terminator has to move
    // to the front.
    s.Replace(0, s.Length(), S());
    reference.clear();
    check("replaced by an empty text");
    // Neither call has anything to add or remove, and both must leave an empty, terminated text.
    s.Append(piece.data(), 0);
    s.Trim(T('x'));
    check("nothing appended to an empty text");
    // The copy starts from an empty text, so its first append must take a buffer of its own;
    // writing "part" in place would change the witness.
    S grown = witness;
    grown.Append(piece.data(), 4);
    reference.assign(piece.data(), 4);
    s = grown;
    check("assigned from a copy of an empty text grown");
}

// Byte order word by word agrees with memcmp order wherever the texts
// first differ, and for texts that are prefixes of each other.
TEST(UTFStringOrder, UTF8OrderAgreesWithByteOrderAtEveryPosition)
{
    // Thirty-two characters, so lengths 0 to 32 put the difference and the end of the text at
    // every offset within a machine word, including the tails shorter than a word.
    const std::string base = "0f3a9c1e-77b2-4d05-9e6a-5c31aa42";
    for (size_t length = 0; length <= base.size(); ++length) {
        const std::string a = base.substr(0, length);
        for (size_t at = 0; at < length; ++at) {
            // 0x00 is below every character of the base, 0x2F lies between '-' and '0', and 0x80
            // and 0xFF are above all of them only if bytes are compared unsigned.
            for (const unsigned char byte : {0x00, 0x2F, 0x80, 0xFF}) {
                std::string b = a;
                b[at] = static_cast<char>(byte);
                // The counted constructor is needed because a zero byte put into b would otherwise
                // end the text there.
                const UTF8String x(a.data(), a.size());
                const UTF8String y(b.data(), b.size());
                // std::string compares its characters as unsigned bytes, so it serves as the
                // reference. Both directions are tested, and for equal texts both must be false.
                EXPECT_EQ(x < y, a < b) << length << " " << at << " " << int{byte};
                EXPECT_EQ(y < x, b < a) << length << " " << at << " " << int{byte};
            }
        }
        const UTF8String prefix(a.data(), a.size());
        const UTF8String whole(base.data(), base.size());
        // A true prefix sorts first; at full length the two are equal and neither is less.
        EXPECT_EQ(prefix < whole, length < base.size()) << length;
        EXPECT_FALSE(whole < prefix) << length;
    }
}

TYPED_TEST(UTFStringCommon, CaseMappingOfAsciiLetters)
{
    using S = TypeParam;
    // Digits and the hyphen must pass through both mappings unchanged.
    S s = Make<S>("aBc1-Z");
    s.ToUpper();
    EXPECT_EQ(s, Make<S>("ABC1-Z"));
    s.ToLower();
    EXPECT_EQ(s, Make<S>("abc1-z"));
}

// The handler is a plain function without a captured state, so its count has to be global. The
// test sets it to 0 before each export.
int gInvalidParameterCalls = 0;
void CountInvalidParameter(const char*)
{
    ++gInvalidParameterCalls;
}

// The export in the class's own encoding at every capacity: either the text
// and its terminator fit and the size is returned, or the copy is refused,
// the capacity zero-filled, the handler called and 0 returned. Nothing is
// ever written past the capacity.
TYPED_TEST(UTFStringCommon, OwnExportAtEveryCapacity)
{
    using S = TypeParam;
    using T = typename S::Unit;
    Zel::platform::ScopedInvalidParameterHandler observe(&CountInvalidParameter);
    // The middle text has a zero inside: an export in the own encoding copies by length and must
    // carry it along.
    for (const S& s : {Make<S>("hello"), MakeUnits<S>({'a', 0, 'b'}), S()}) {
        const size_t bytes = s.Bytes();
        // The buffer type differs per class, so only the branch that matches the unit size may be
        // compiled.
        auto exportOwn = [&s](T* buffer, size_t capacity) {
            if constexpr (sizeof(T) == 1) {
                return s.UTF8(buffer, capacity);
            } else if constexpr (sizeof(T) == 2) {
                return s.UTF16(buffer, capacity);
            } else {
                return s.UTF32(buffer, capacity);
            }
        };
        // A null buffer with capacity 0 asks for the size, without the terminator.
        EXPECT_EQ(exportOwn(nullptr, 0), bytes);
        // Capacity is in bytes, so this also visits sizes that end in the middle of a unit. The
        // loop runs one unit past the exact fit.
        for (size_t capacity = 0; capacity <= bytes + 2 * sizeof(T); ++capacity) {
            // The 16 extra bytes are a guard zone with a known pattern. They also keep data()
            // non-null at capacity 0, which makes that call a refused copy and not a size request.
            std::vector<unsigned char> raw(capacity + 16, 0xA5);
            gInvalidParameterCalls = 0;
            const size_t result = exportOwn(reinterpret_cast<T*>(raw.data()), capacity);
            for (size_t k = capacity; k < raw.size(); ++k) {
                ASSERT_EQ(raw[k], 0xA5) << "write past capacity " << capacity;
            }
            // "hello" in UTF-16 is 10 bytes and needs 12 with its terminator: capacity 11 is
            // refused, 12 succeeds and returns 10.
            if (capacity >= bytes + sizeof(T)) {
                ASSERT_EQ(result, bytes);
                ASSERT_EQ(std::memcmp(raw.data(), s.Value(), bytes + sizeof(T)), 0);
                ASSERT_EQ(gInvalidParameterCalls, 0);
            } else {
                ASSERT_EQ(result, 0u) << "a refused copy is not reported as success";
                ASSERT_EQ(gInvalidParameterCalls, 1);
                for (size_t k = 0; k < capacity; ++k) {
                    ASSERT_EQ(raw[k], 0) << capacity;
                }
            }
        }
    }
}

// ---- per class ---------------------------------------------------------------

const char kEmoji[] = "\xF0\x9F\x98\x80";  // U+1F600

TEST(UTFStringConversion, WellFormedText)
{
    const UTF8String emoji(kEmoji);
    const UTF16String wide(emoji);
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
    EXPECT_EQ(UnitsOf(wide), (std::vector<unsigned>{0xD83D, 0xDE00}));
    const UTF32String cps(emoji);
    EXPECT_EQ(UnitsOf(cps), (std::vector<unsigned>{0x1F600}));
    // The same text reached by another route must give the same units, so each pair of encodings
    // is crossed in both directions.
    EXPECT_EQ(UnitsOf(UTF32String(wide)), UnitsOf(cps));
    EXPECT_EQ(UTF8String(wide), emoji);
    EXPECT_EQ(UTF8String(cps), emoji);
    EXPECT_EQ(UTF16String(cps), wide);

    // Has sequences of one, two, three and four bytes, with a run of plain ASCII between them. The
    // literal is split because the hex escape would otherwise swallow the digits that follow.
    const UTF8String mixed("id-\xC3\xA9\xE2\x82\xAC" "0123456789abcdef\xF0\x9F\x98\x80.");
    EXPECT_EQ(UTF8String(UTF16String(mixed)), mixed);
    EXPECT_EQ(UTF8String(UTF32String(mixed)), mixed);
    EXPECT_EQ(UTF16String(UTF32String(UTF16String(mixed))), UTF16String(mixed));
}

TEST(UTFStringConversion, ResultEndsAtFirstZero)
{
    // All four units are stored, but conversions stop at the first zero. The size_t is spelled out
    // because UTF8String also takes a bool as second argument, and a plain int would convert to
    // either.
    const UTF8String zeros("a\0b\0", size_t(4));
    EXPECT_EQ(UTF16String(zeros), UTF16String(u"a"));
    EXPECT_EQ(UTF32String(zeros), UTF32String(UTF8String("a")));
    EXPECT_EQ(UTF8String(UTF16String(u"a\0b", 3)), UTF8String("a"));
    // An overlong zero produced by the conversion ends the text too.
    EXPECT_EQ(UTF16String(UTF8String("x\xC0\x80y")), UTF16String(u"x"));
    EXPECT_TRUE(UTF16String(UTF8String()).IsEmpty());
    EXPECT_TRUE(UTF8String(UTF32String()).IsEmpty());
}

TEST(UTFStringConversion, LongTextsUseTheHeapTemporary)
{
    // Sizes around the stack temporaries' thresholds.
    for (size_t n : {511u, 512u, 2047u, 2048u, 5000u}) {
        std::string text;
        while (text.size() < n) {
            // One group is six bytes and three code points, of one, two and three bytes.
            text += "a\xC3\xA9\xE2\x82\xAC";
        }
        // Cuts to a multiple of six so that no sequence is split. The loop has made the text at
        // least n bytes long, so this only shortens it: 5000 becomes 4998.
        text.resize(n - n % 6);
        const UTF8String utf8(text.c_str());
        const UTF16String utf16(utf8);
        const UTF32String utf32(utf16);
        EXPECT_EQ(UTF8String(utf16), utf8) << n;
        EXPECT_EQ(UTF8String(utf32), utf8) << n;
        EXPECT_EQ(UTF16String(utf32), utf16) << n;
        // Three code points for every six bytes, so 4998 bytes give 2499 units.
        EXPECT_EQ(utf32.Length(), text.size() / 6 * 3) << n;
    }
}

TEST(UTFStringConversion, IllFormedUTF8)
{
    // 0xC3 announces a second byte that never comes. The conversion drops it and keeps the text
    // before it.
    EXPECT_EQ(UTF16String(UTF8String("ab\xC3")), UTF16String(u"ab"));
    EXPECT_EQ(UTF32String(UTF8String("ab\xC3")).Length(), 2u);
}

TEST(UTFStringExport, MeasuresInTheTargetEncoding)
{
    // The result is in bytes of the target without its terminator: three units of two bytes. The
    // emoji takes 4 bytes in each encoding, as two UTF-16 units or one UTF-32 unit.
    EXPECT_EQ(UTF8String("abc").UTF16(nullptr, 0), 6u);
    EXPECT_EQ(UTF8String(kEmoji).UTF16(nullptr, 0), 4u);
    EXPECT_EQ(UTF8String(kEmoji).UTF32(nullptr, 0), 4u);
    EXPECT_EQ(UTF16String(UTF8String(kEmoji)).UTF8(nullptr, 0), 4u);
    const unsigned int zeroInside[] = {'a', 'b', 0, 'c'};
    // The two exports treat an inner zero differently: UTF-8 stops there and measures "ab", while
    // UTF-16 counts all four units, 8 bytes.
    EXPECT_EQ(UTF32String(zeroInside, 4).UTF8(nullptr, 0), 2u);
    EXPECT_EQ(UTF32String(zeroInside, 4).UTF16(nullptr, 0), 8u);
}

TEST(UTFStringExport, UTF32ToUTF8SkipsWhatDoesNotFit)
{
    const unsigned int text[] = {'a', 0xE9, 'b', 0};
    char out[3] = {'#', '#', '#'};
    // One of the three bytes is kept for the terminator. 'a' takes one, 0xE9 needs two and is
    // passed over, and 'b' still fits, so the result is 2.
    EXPECT_EQ(UTF32String(text).UTF8(out, 3), 2u);
    EXPECT_EQ(std::string(out, 3), std::string("ab\0", 3));
}

TEST(UTFStringExport, EmptyStrings)
{
    char out8[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(UTF16String().UTF8(out8, sizeof out8), 0u);
    EXPECT_EQ(out8[0], '#') << "an export into another encoding writes nothing for an empty string";
    char16_t out16[2] = {u'#', u'#'};
    // The own encoding still writes the terminator for an empty string. The capacity of 2 bytes is
    // one char16_t, so the second unit must keep its mark.
    EXPECT_EQ(UTF16String().UTF16(out16, 2), 0u);
    EXPECT_EQ(out16[0], 0);
    EXPECT_EQ(out16[1], u'#');
}

// Exports into another encoding at every capacity: the measured size is what
// a large enough buffer receives; a smaller buffer is left untouched with 0
// (UTF-32 to UTF-8 stores what fits instead); never a write past capacity.
template <class Out, class Fn>
void CheckOtherExport(Fn exportTo, bool skipsWhatDoesNotFit)
{
    // The size without terminator, asked for with a null buffer; all later expectations build on
    // it.
    const size_t measured = exportTo(nullptr, 0);
    // Leaves room for the terminator and 8 bytes more, so this export can't be refused and its
    // output can serve as the reference.
    std::vector<unsigned char> expected(measured + sizeof(Out) + 8, 0);
    ASSERT_EQ(exportTo(reinterpret_cast<Out*>(expected.data()), expected.size()), measured);
    for (size_t capacity = 0; capacity <= measured + sizeof(Out) + 4; ++capacity) {
        std::vector<unsigned char> raw(capacity + 16, 0xA5);
        const size_t result = exportTo(reinterpret_cast<Out*>(raw.data()), capacity);
        for (size_t k = capacity; k < raw.size(); ++k) {
            ASSERT_EQ(raw[k], 0xA5) << "write past capacity " << capacity;
        }
        // From here on the terminator fits too, and the comparison includes it.
        if (capacity >= measured + sizeof(Out)) {
            ASSERT_EQ(result, measured);
            ASSERT_EQ(std::memcmp(raw.data(), expected.data(), measured + sizeof(Out)), 0);
        } else if (skipsWhatDoesNotFit) {
            // The result must leave room for a terminator directly behind the stored text. With
            // capacity 0 there is no byte to look at.
            ASSERT_TRUE(capacity == 0 || (result < capacity && raw[result] == 0)) << capacity;
        } else {
            ASSERT_EQ(result, 0u) << capacity;
            for (size_t k = 0; k < capacity; ++k) {
                // Unlike the export in the own encoding, a refused one doesn't zero the buffer.
                ASSERT_EQ(raw[k], 0xA5) << capacity;
            }
        }
    }
}

TEST(UTFStringExport, OtherEncodingsAtEveryCapacity)
{
    // Sequences of every UTF-8 length, ending in ASCII: 21 bytes in UTF-8, 32 in UTF-16 and 60 in
    // UTF-32.
    const UTF8String utf8("a\xC3\xA9\xE2\x82\xAC" "0123456789\xF0\x9F\x98\x80z");
    const UTF16String utf16(utf8);
    const UTF32String utf32(utf8);
    CheckOtherExport<char16_t>([&](char16_t* b, size_t c) { return utf8.UTF16(b, c); }, false);
    CheckOtherExport<unsigned int>([&](unsigned int* b, size_t c) { return utf8.UTF32(b, c); }, false);
    CheckOtherExport<char>([&](char* b, size_t c) { return utf16.UTF8(b, c); }, false);
    CheckOtherExport<unsigned int>([&](unsigned int* b, size_t c) { return utf16.UTF32(b, c); }, false);
    CheckOtherExport<char16_t>([&](char16_t* b, size_t c) { return utf32.UTF16(b, c); }, false);
    // The one direction that stores what fits, hence the true.
    CheckOtherExport<char>([&](char* b, size_t c) { return utf32.UTF8(b, c); }, true);
}

TEST(UTFStringCaseMapping, UTF32KeepsUnitsBeyondSixteenBits)
{
    // Cut to sixteen bits, 0x1F600 would become 0xF600, so such a unit must bypass any mapping
    // that works on 16-bit characters.
    const unsigned int text[] = {'a', 0x1F600, 0};
    UTF32String s(text);
    s.ToUpper();
    EXPECT_EQ(UnitsOf(s), (std::vector<unsigned>{'A', 0x1F600}));
}

TEST(UTFStringCaseMapping, UTF8GoesThroughUTF16)
{
    // The emoji becomes a surrogate pair on the way; neither half may be changed, or it would not
    // convert back.
    UTF8String s("Id-\xF0\x9F\x98\x80-x");
    s.ToUpper();
    EXPECT_EQ(s, UTF8String("ID-\xF0\x9F\x98\x80-X"));
    // Ill-formed text comes back as the two conversions give it.
    UTF8String cut("ab\xC3");
    cut.ToLower();
    EXPECT_EQ(cut, UTF8String("ab"));
}

TEST(UTFStringOrder, UTF16ComparesCodeUnitsNotCodePoints)
{
    // U+FF5A is the smaller code point but the larger unit: the emoji starts with 0xD83D, which is
    // below 0xFF5A.
    const UTF16String fullwidthZ(u"\xFF5A");
    // Braces are needed: with parentheses this line would declare a function taking a UTF8String
    // named kEmoji.
    const UTF16String emoji{UTF8String(kEmoji)};
    EXPECT_LT(emoji, fullwidthZ);
    EXPECT_FALSE(fullwidthZ < emoji);
    EXPECT_GT(fullwidthZ.Compare(emoji.Value()), 0);
}

TEST(UTFStringOrder, UTF8ComparesBytesUnsigned)
{
    // 'z' is 0x7A. As a signed char 0xC3 would be negative and sort first.
    EXPECT_LT(UTF8String("z"), UTF8String("\xC3\xA9"));
    EXPECT_LT(UTF8String("z").Compare("\xC3\xA9"), 0);
}

// The global locale is restored after each test of the validating constructor.
class ValidatingConstructor : public ::testing::Test {
protected:
    // Runs after a failed or throwing test body too, so a changed locale doesn't reach the tests
    // that follow.
    void TearDown() override { std::locale::global(_saved); }

private:
    // A default-constructed locale is a copy of the current global one, taken when the fixture is
    // built and so before the test body can change it.
    std::locale _saved;
};

TEST_F(ValidatingConstructor, CopiesShapedOrUncheckedText)
{
    EXPECT_EQ(UTF8String("plain", true), UTF8String("plain"));
    EXPECT_EQ(UTF8String("caf\xC3\xA9", true), UTF8String("caf\xC3\xA9"));
    // With false the text is not looked at: the incomplete sequence is kept as it is, where a
    // conversion would drop it.
    EXPECT_EQ(UTF8String("bad\xC3", false), UTF8String("bad\xC3"));
    EXPECT_TRUE(UTF8String(nullptr, true).IsEmpty());
    EXPECT_TRUE(UTF8String(static_cast<const char*>(nullptr), false).IsEmpty());
}

// Building the locale by name throws if the system doesn't have it, so this test depends on
// C.UTF-8 being installed.
TEST_F(ValidatingConstructor, ConvertsUnshapedTextFromTheGlobalLocale)
{
    // In a UTF-8 locale, text that failed the shape check fails the
    // multibyte conversion as well, which leaves an empty text.
    std::locale::global(std::locale("C.UTF-8"));
    EXPECT_TRUE(UTF8String("bad\xC3", true).IsEmpty());
}

TEST_F(ValidatingConstructor, UnnamedGlobalLocaleIsABadName)
{
    // A locale combined with a facet object of one's own has no name; the standard library reports
    // it as "*". The locale owns the facet and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new std::numpunct<char>));
    // Text that fails the shape check needs the global locale by name, and "*" can't be opened.
    // Well-formed text, as in the next line, never gets that far.
    EXPECT_THROW(UTF8String("bad\xC3", true), std::runtime_error);
    EXPECT_NO_THROW(UTF8String("good", true));
}

}  // namespace
