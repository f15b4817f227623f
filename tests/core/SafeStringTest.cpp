// SafeString: the bounded copies, lengths, formatting, tokenizer and
// environment reads, with the invalid-parameter handler observed.
#include "zel/core/SafeString.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zel/platform/InvalidParameterHandler.h"

using Zel::SafeString;

namespace {

// The handler is a plain function that takes only a name, so what it sees goes into these globals.
// SetUp clears them, which lets each fixture test count from 0.
int g_handlerCalls = 0;
std::string g_handlerFunction;

// Stores a null name as an empty text, because a std::string must not be assigned a null pointer.
void RecordCall(const char* function)
{
    ++g_handlerCalls;
    g_handlerFunction = function ? function : "";
}

// Installs RecordCall as the invalid-parameter handler for each test. GoogleTest builds a new
// fixture object per test, so _observe is in place before SetUp runs and is released when that
// object is destroyed. The handler count separates refused calls, which reach the handler, from
// plain outcomes such as cut output, which do not.
class SafeStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_handlerCalls = 0;
        g_handlerFunction.clear();
        // Successful calls need not reset errno, so a value left by an earlier test could satisfy
        // a later check.
        errno = 0;
    }

    Zel::platform::ScopedInvalidParameterHandler _observe{&RecordCall};
};

TEST_F(SafeStringTest, MemcpyOfNothingTouchesNothing)
{
    EXPECT_EQ(SafeString::memcpy_sf(nullptr, 0, nullptr, 0), 0);
    // With a count of 0 the null pointers do not matter, even when the destination claims 16
    // bytes.
    EXPECT_EQ(SafeString::memcpy_sf(nullptr, 16, nullptr, 0), 0);
    EXPECT_EQ(g_handlerCalls, 0);
}

TEST_F(SafeStringTest, MemcpyCopiesWhatFits)
{
    std::array<char, 8> dest{};
    EXPECT_EQ(SafeString::memcpy_sf(dest.data(), dest.size(), "abcdefgh", 8), 0);
    EXPECT_EQ(std::string(dest.data(), 8), "abcdefgh");
    EXPECT_EQ(g_handlerCalls, 0);
}

TEST_F(SafeStringTest, MemcpyIntoTooSmallDestinationZeroFillsItOnly)
{
    std::array<char, 6> dest;
    dest.fill('x');
    // The call is told of four of the six bytes. It zeroes those four, copies no leading part of
    // the source, and must leave the last two as x.
    EXPECT_EQ(SafeString::memcpy_sf(dest.data(), 4, "abcdefgh", 8), ERANGE);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(std::string(dest.data(), 6), std::string("\0\0\0\0xx", 6));
    EXPECT_EQ(g_handlerCalls, 1);
    EXPECT_EQ(g_handlerFunction, "memcpy_sf");
}

TEST_F(SafeStringTest, MemcpyFromNullZeroFillsAndRefuses)
{
    std::array<char, 8> dest;
    dest.fill('x');
    // The destination is usable although the source is not, so its old contents are cleared before
    // the error is returned.
    EXPECT_EQ(SafeString::memcpy_sf(dest.data(), dest.size(), nullptr, 8), EINVAL);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(std::string(dest.data(), 8), std::string(8, '\0'));
    EXPECT_EQ(g_handlerCalls, 1);
}

TEST_F(SafeStringTest, MemcpyToNullRefuses)
{
    EXPECT_EQ(SafeString::memcpy_sf(nullptr, 8, "abcdefgh", 8), EINVAL);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(g_handlerCalls, 1);
}

// Uses TEST instead of the fixture, so RecordCall is not installed and the default handler
// answers. A handler that ended the process would keep both ERANGE results from being seen.
TEST(SafeStringDefaultHandler, ReturnsSoTheErrorCodeReachesTheCaller)
{
    ASSERT_NE(Zel::platform::GetInvalidParameterHandler(), nullptr);
    char dest[4];
    EXPECT_EQ(SafeString::memcpy_sf(dest, sizeof dest, "abcdefgh", 8), ERANGE);
    EXPECT_EQ(SafeString::strcpy_sf(dest, sizeof dest, "abcdefgh"), ERANGE);
}

TEST_F(SafeStringTest, HandlerCanBeReplacedAndRestored)
{
    const auto previous = Zel::platform::GetInvalidParameterHandler();
    {
        // A null handler is accepted. The refused copy below then leaves the count at 0, and the
        // end of this block puts the earlier handler back.
        Zel::platform::ScopedInvalidParameterHandler quiet(nullptr);
        EXPECT_NE(Zel::platform::GetInvalidParameterHandler(), &RecordCall);
        SafeString::memcpy_sf(nullptr, 1, "a", 1);
        EXPECT_EQ(g_handlerCalls, 0);
    }
    EXPECT_EQ(Zel::platform::GetInvalidParameterHandler(), previous);
}

TEST_F(SafeStringTest, LengthsAreCapped)
{
    const char* twenty = "01234567890123456789";
    EXPECT_EQ(SafeString::strlen_sf(nullptr, 8), 0u);
    // The count stops at the cap, so a result equal to the cap means that many characters or more.
    EXPECT_EQ(SafeString::strlen_sf(twenty, 8), 8u);
    EXPECT_EQ(SafeString::strlen_sf(twenty, 100), 20u);
    EXPECT_EQ(SafeString::strlen_sf("", 100), 0u);

    EXPECT_EQ(SafeString::wcslen_sf(nullptr, 8), 0u);
    EXPECT_EQ(SafeString::wcslen_sf(u"01234567890123456789", 8), 8u);
    // Lengths are in char16_t units: each accented letter is one unit, which gives 3.
    EXPECT_EQ(SafeString::wcslen_sf(u"\u00e9t\u00e9", 100), 3u);
}

TEST_F(SafeStringTest, SprintfReportsWhatItWrote)
{
    char buffer[16];
    EXPECT_EQ(SafeString::sprintf_sf(buffer, sizeof buffer, "%d-%s", 42, "ab"), 5);
    EXPECT_STREQ(buffer, "42-ab");
    // Five characters and the terminator fill the six bytes exactly; the result leaves out the
    // terminator.
    EXPECT_EQ(SafeString::sprintf_sf(buffer, 6, "%s", "12345"), 5);
    EXPECT_STREQ(buffer, "12345");
}

TEST_F(SafeStringTest, SprintfCutsOutputThatDoesNotFit)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // A size of 4 holds three characters and the terminator. The x after them shows that nothing
    // was written beyond the given size.
    EXPECT_EQ(SafeString::sprintf_sf(buffer, 4, "%s", "0123456789"), -1);
    EXPECT_EQ(std::string(buffer, 5), std::string("012\0x", 5));
    // Exactly one character too long still cuts.
    EXPECT_EQ(SafeString::sprintf_sf(buffer, 4, "%d", 1234), -1);
    EXPECT_STREQ(buffer, "123");
    EXPECT_EQ(g_handlerCalls, 0);
}

TEST_F(SafeStringTest, SprintfRefusesMissingBufferOrFormat)
{
    char buffer[4] = "abc";
    EXPECT_EQ(SafeString::sprintf_sf(nullptr, 4, "%d", 1), -1);
    // With a size of 0 not even a terminator may be written, so the old text stays. The missing
    // format below has room to work with and empties the buffer.
    EXPECT_EQ(SafeString::sprintf_sf(buffer, 0, "%d", 1), -1);
    EXPECT_STREQ(buffer, "abc");
    const char* noFormat = nullptr;
    EXPECT_EQ(SafeString::sprintf_sf(buffer, sizeof buffer, noFormat, 0), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(g_handlerCalls, 3);
}

TEST_F(SafeStringTest, StrncpyCutsASourceThatDoesNotFit)
{
    char dest[4];
    // 80 reports a cut and the leading part is kept, whereas strcpy_sf empties the destination and
    // returns ERANGE.
    EXPECT_EQ(SafeString::strncpy_sf(dest, sizeof dest, "abcdef", 100), 80);
    EXPECT_STREQ(dest, "abc");
    // maxCount equals the size, but four characters need five bytes with the terminator, so this
    // is still a cut.
    EXPECT_EQ(SafeString::strncpy_sf(dest, sizeof dest, "abcdef", 4), 80);
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(g_handlerCalls, 0);
}

TEST_F(SafeStringTest, StrncpyCopiesAtMostMaxCount)
{
    char dest[8];
    // maxCount ends this copy before the size does. Three characters and a terminator fit into 8
    // bytes, so the result is 0 although the source goes on.
    EXPECT_EQ(SafeString::strncpy_sf(dest, sizeof dest, "abcdef", 3), 0);
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(SafeString::strncpy_sf(dest, sizeof dest, "abcdefg", 100), 0);
    EXPECT_STREQ(dest, "abcdefg");
    // maxCount bounds the read: the source need not be terminated.
    const char unterminated[3] = {'x', 'y', 'z'};
    EXPECT_EQ(SafeString::strncpy_sf(dest, sizeof dest, unterminated, 3), 0);
    EXPECT_STREQ(dest, "xyz");
    EXPECT_EQ(g_handlerCalls, 0);
}

TEST_F(SafeStringTest, StrncpyRefusesBadParameters)
{
    char dest[4] = "abc";
    EXPECT_EQ(SafeString::strncpy_sf(dest, sizeof dest, nullptr, 3), EINVAL);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(SafeString::strncpy_sf(nullptr, 4, "a", 1), EINVAL);
    EXPECT_EQ(SafeString::strncpy_sf(dest, 0, "a", 1), EINVAL);
    EXPECT_EQ(g_handlerCalls, 3);
    // The handler receives strncpy_s here, while memcpy_sf reports its name with the final f.
    EXPECT_EQ(g_handlerFunction, "strncpy_s");
}

TEST_F(SafeStringTest, StrcpyAndWcscpy)
{
    char dest[4];
    EXPECT_EQ(SafeString::strcpy_sf(dest, sizeof dest, "abc"), 0);
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(SafeString::strcpy_sf(dest, sizeof dest, "abcd"), ERANGE);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(SafeString::strcpy_sf(dest, sizeof dest, nullptr), EINVAL);
    EXPECT_EQ(SafeString::strcpy_sf(nullptr, 4, "a"), EINVAL);

    char16_t wide[4];
    // The size is counted in char16_t units, not bytes: three characters and the terminator fill
    // all 4.
    EXPECT_EQ(SafeString::wcscpy_sf(wide, 4, u"\u00e9t\u00e9"), 0);
    EXPECT_EQ(std::u16string(wide), u"\u00e9t\u00e9");
    EXPECT_EQ(SafeString::wcscpy_sf(wide, 4, u"abcd"), ERANGE);
    EXPECT_EQ(wide[0], u'\0');
    EXPECT_EQ(g_handlerCalls, 4);
}

TEST_F(SafeStringTest, Strcat)
{
    char dest[8] = "ab";
    // Two characters, five more and the terminator fill the 8 bytes exactly, so one more character
    // fails.
    EXPECT_EQ(SafeString::strcat_sf(dest, sizeof dest, "cdefg"), 0);
    EXPECT_STREQ(dest, "abcdefg");
    EXPECT_EQ(SafeString::strcat_sf(dest, sizeof dest, "h"), ERANGE);
    // A failed append also loses the text that was there before.
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(g_handlerCalls, 1);

    char unterminated[3] = {'x', 'y', 'z'};
    // No terminator lies within the 3 bytes, so there is no end to append to. That counts as a bad
    // parameter, not as a lack of room.
    EXPECT_EQ(SafeString::strcat_sf(unterminated, sizeof unterminated, "a"), EINVAL);
    EXPECT_EQ(unterminated[0], '\0');
    EXPECT_EQ(SafeString::strcat_sf(dest, sizeof dest, nullptr), EINVAL);
    EXPECT_EQ(g_handlerCalls, 3);
}

TEST_F(SafeStringTest, StrtokSplitsWithItsOwnContext)
{
    // Delimiters in a row count as one, and those at either end give no empty tokens, so this
    // yields a, b and c. The text is a writable array because strtok-style splitting writes
    // terminators into it.
    char first[] = ",a,,b;c;";
    char second[] = "x y";
    char* firstContext = nullptr;
    char* secondContext = nullptr;
    EXPECT_STREQ(SafeString::strtok_sf(first, ",;", &firstContext), "a");
    EXPECT_STREQ(SafeString::strtok_sf(second, " ", &secondContext), "x");
    // A null string resumes from the given context. The two splits alternate to show that neither
    // disturbs the other's position.
    EXPECT_STREQ(SafeString::strtok_sf(nullptr, ",;", &firstContext), "b");
    EXPECT_STREQ(SafeString::strtok_sf(nullptr, " ", &secondContext), "y");
    EXPECT_STREQ(SafeString::strtok_sf(nullptr, ",;", &firstContext), "c");
    EXPECT_EQ(SafeString::strtok_sf(nullptr, ",;", &firstContext), nullptr);
    EXPECT_EQ(SafeString::strtok_sf(nullptr, " ", &secondContext), nullptr);
    EXPECT_EQ(g_handlerCalls, 0);

    char* noContext = nullptr;
    // Nothing has been started in this context, so the call is refused. The end of a text above
    // also gives null, but without a handler call.
    EXPECT_EQ(SafeString::strtok_sf(nullptr, ",", &noContext), nullptr);
    EXPECT_EQ(SafeString::strtok_sf(first, ",", nullptr), nullptr);
    EXPECT_EQ(g_handlerCalls, 2);
}

TEST_F(SafeStringTest, GetenvMeasuresAndReads)
{
    ASSERT_EQ(setenv("ZEL_SAFESTRING_TEST", "value", 1), 0);
    size_t required = 99;
    // A null buffer with size 0 only measures: five characters and the terminator make 6.
    EXPECT_EQ(SafeString::getenv_sf(&required, nullptr, 0, "ZEL_SAFESTRING_TEST"), 0);
    EXPECT_EQ(required, 6u);

    char buffer[8];
    EXPECT_EQ(SafeString::getenv_sf(&required, buffer, sizeof buffer, "ZEL_SAFESTRING_TEST"), 0);
    EXPECT_STREQ(buffer, "value");

    char small[3] = "ab";
    // The needed size is reported even when the buffer is too small, so a caller can retry with 6
    // bytes. Unlike in the copies, this ERANGE does not reach the handler.
    EXPECT_EQ(SafeString::getenv_sf(&required, small, sizeof small, "ZEL_SAFESTRING_TEST"), ERANGE);
    EXPECT_EQ(required, 6u);
    EXPECT_STREQ(small, "");

    unsetenv("ZEL_SAFESTRING_TEST");
    // An unset variable is no error. A required size of 0 marks it, since the size for a set one
    // includes the terminator.
    EXPECT_EQ(SafeString::getenv_sf(&required, buffer, sizeof buffer, "ZEL_SAFESTRING_TEST"), 0);
    EXPECT_EQ(required, 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(g_handlerCalls, 0);

    EXPECT_EQ(SafeString::getenv_sf(nullptr, buffer, sizeof buffer, "PATH"), EINVAL);
    // A null buffer is accepted only together with size 0; a claimed size of 8 makes it a bad
    // parameter.
    EXPECT_EQ(SafeString::getenv_sf(&required, nullptr, 8, "PATH"), EINVAL);
    EXPECT_EQ(SafeString::getenv_sf(&required, buffer, sizeof buffer, nullptr), EINVAL);
    EXPECT_EQ(g_handlerCalls, 3);
}

}  // namespace
