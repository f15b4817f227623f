// StringUtil's SHA-1 digests and Base64 encoding and decoding.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TextHelpers.h"
#include "zel/core/IdSet.h"
#include "zel/core/StringUtil.h"

namespace Zel {
namespace {

using test::Std;
using test::Bytes;

// ---- SHA-1

struct DigestCase {
    // Held as std::string because one case is a million characters long, built from a count and a
    // fill character.
    std::string text;
    const char* digest;
};

TEST(StringUtilSHA1, StandardVectorsInUpperCaseHex)
{
    // Padding adds one marker byte and an eight-byte length. 55 + 1 + 8 is exactly 64 and fits one
    // block, 56 gives 65 and needs a second, and a full 64-byte block is followed by a block of
    // padding alone.
    const DigestCase cases[] = {
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {"The quick brown fox jumps over the lazy dog", "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
        {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
        // Lengths around the 64-byte block, where padding spills into a second block.
        {std::string(55, 'a'), "C1C8BBDC22796E28C0E15163D20899B65621D65A"},
        {std::string(56, 'a'), "C2DB330F6083854C99D4B5BFB6E8F29F201BE699"},
        {std::string(64, 'a'), "0098BA824B5C16427BD7A1122A5A442A25EC644D"},
    };
    for (const DigestCase& c : cases) {
        // The message is cut to 20 characters so that a failure of the million-character case
        // stays readable.
        EXPECT_EQ(Std(StringUtil::AStringToSHA1(Bytes(c.text))), c.digest) << c.text.substr(0, 20);
    }
}

// SHA-1 does define a digest for zero bytes of input, but the function returns an empty string
// instead, so callers can tell that there was nothing to hash.
TEST(StringUtilSHA1, EmptyTextHasNoDigest)
{
    EXPECT_TRUE(StringUtil::AStringToSHA1(UTF8String()).IsEmpty());
    EXPECT_TRUE(StringUtil::AStringToSHA1("").IsEmpty());
}

TEST(StringUtilSHA1, EveryByteCountsIncludingZeros)
{
    // The explicit length 3 keeps the zero and the 'b'. Without it std::string would stop at the
    // zero and the test would hash only "a".
    EXPECT_EQ(Std(StringUtil::AStringToSHA1(Bytes(std::string("a\0b", 3)))), "4A3DEC2D1F8245280855C42DB0EE4239F917FDB8");
    // One zero byte is not empty text: it gets a digest, so emptiness has to be judged by length
    // and not by the first byte.
    EXPECT_EQ(Std(StringUtil::AStringToSHA1(Bytes(std::string(1, '\0')))), "5BA93C9DB0CFF93F52B521D7420E43F6EDA2784F");
}

TEST(StringUtilSHA1, PathDigestJoinsIdsWithHyphens)
{
    IdSet path;
    EXPECT_TRUE(StringUtil::PathToSHA1(path).IsEmpty());

    path.AddWithoutUniquenessCheck("a");
    path.AddWithoutUniquenessCheck("b");
    // The fixed digest pins the value itself, while the next check shows which text was hashed.
    // Either alone would miss a change made in both functions or in the joining.
    EXPECT_EQ(Std(StringUtil::PathToSHA1(path)), "34FAFDDDA8F42376094BEB762E514A67B6F019E7");
    EXPECT_EQ(StringUtil::PathToSHA1(path), StringUtil::AStringToSHA1("a-b"));

    IdSet single;
    single.AddWithoutUniquenessCheck("a");
    // The hyphen stands between ids only, so a path of one id has the digest of the bare id.
    EXPECT_EQ(StringUtil::PathToSHA1(single), StringUtil::AStringToSHA1("a"));
}

// ---- Base64

struct Base64Case {
    // Carries its own length because some cases contain zero bytes. The encoded side never does,
    // so a plain C string is enough there.
    std::string data;
    const char* text;
};

// RFC 4648 section 10, plus bytes that use the last alphabet entries.
const Base64Case kBase64Cases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\0", 1), "AA=="},
    {std::string("\xfb\xff\xbf", 3), "+/+/"},
    {std::string("a\0b\0", 4), "YQBiAA=="},
};

// The bytes FB FF BF split into the six-bit groups 62, 63, 62, 63, which gives "+/+/". Four bytes
// leave a tail of one, hence the two pads in "YQBiAA==".
TEST(StringUtilBase64, EncodesRfc4648Vectors)
{
    for (const Base64Case& c : kBase64Cases) {
        EXPECT_EQ(Std(StringUtil::ToBase64(Bytes(c.data))), c.text) << c.text;
        // The pointer and length overload must agree with the string overload, also for data with
        // zeros in it.
        EXPECT_EQ(Std(StringUtil::ToBase64(c.data.data(), c.data.size())), c.text) << c.text;
    }
}

TEST(StringUtilBase64, DecodesRfc4648Vectors)
{
    for (const Base64Case& c : kBase64Cases) {
        EXPECT_EQ(Std(StringUtil::FromBase64(c.text)), c.data) << c.text;
    }
}

TEST(StringUtilBase64, NullDataEncodesAsEmpty)
{
    // A null pointer wins over the length: nothing is read although 5 bytes are announced.
    EXPECT_TRUE(StringUtil::ToBase64(nullptr, 5).IsEmpty());
}

TEST(StringUtilBase64, DecodingIsLenientAndStopsAtTheFirstForeignCharacter)
{
    const struct {
        std::string text;
        std::string data;
    } cases[] = {
        {"Zm9vYg", "foob"},           // pads may be missing
        {"Zm9vYmE", "fooba"},
        {"Zm9v\nYmFy", "foo"},        // a line break ends the data
        {"Zm9v\r\nYmFy", "foo"},
        {"Zg=Zm9v", "f"},             // so does the first pad
        {"Zm9vY", "foo"},             // a single leftover character gives nothing
        {"Z", ""},
        {"Zm9v YmFy", "foo"},
        {"-_", ""},                   // the URL-safe alphabet is not this one
        {"Zm9v\xc3\xa9", "foo"},
    };
    for (const auto& c : cases) {
        // Two characters carry 12 bits, enough for one byte, and three carry 18, enough for two. A
        // lone character has only 6 bits and is dropped, so "Zm9vY" yields just "foo".
        EXPECT_EQ(Std(StringUtil::FromBase64(Bytes(c.text))), c.data) << c.text;
    }
}

TEST(StringUtilBase64, DecodingReadsUpToTheFirstZeroByte)
{
    EXPECT_EQ(Std(StringUtil::FromBase64(Bytes(std::string("Zm9v\0YmFy", 9)))), "foo");
}

TEST(StringUtilBase64, RoundTripsEveryByteValueAtEveryTailLength)
{
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<char>(i));
    }
    // Lengths 250 to 256 pass through the remainders 1, 2 and 0 of a division by three. Only the
    // last one includes the byte FF.
    for (size_t length = 250; length <= all.size(); ++length) {
        const std::string data = all.substr(0, length);
        const UTF8String text = StringUtil::ToBase64(data.data(), data.size());
        // Integer division rounds up to whole groups of three, four characters each: 250 bytes
        // give 252 / 3 * 4 = 336.
        EXPECT_EQ(text.Length(), (length + 2) / 3 * 4);
        EXPECT_EQ(Std(StringUtil::FromBase64(text)), data) << length;
    }
}

}  // namespace
}  // namespace Zel
