/*
 * Checks the texts that ObjectUuid::GlobalId gives, both with the platform's own random bytes and
 * with sources that the tests put in their place. RandomSourceScope installs a source and clears
 * it again, so a forced pattern or failure lasts for one block, and Text turns a result into a
 * std::string that sets and comparisons can hold. The source is set through a platform function
 * rather than passed to an ObjectUuid, so a scope must be alive while GlobalId runs.
 */
#include "zel/core/ObjectUuid.h"

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "zel/platform/RandomBytes.h"

namespace Zel {
namespace {

// Puts a test's random source in place for the scope of a test.
class RandomSourceScope {
public:
    explicit RandomSourceScope(platform::RandomSource source) { platform::SetRandomSource(source); }
    // Clears the source rather than bringing back an earlier one, so scopes must not be nested:
    // the end of an inner one would also end the outer one's source.
    ~RandomSourceScope() { platform::SetRandomSource(nullptr); }
    RandomSourceScope(const RandomSourceScope&) = delete;
    RandomSourceScope& operator=(const RandomSourceScope&) = delete;
};

std::string Text(const UTF8String& text)
{
    return std::string(text.Value(), text.Length());
}

// The shape of a version-4 UUID text: 36 characters, hyphens after the 8th,
// 13th, 18th and 23rd, lower-case hexadecimal elsewhere, the version digit 4
// and a variant digit 8 to b.
void ExpectVersion4Text(const std::string& text)
{
    // A wrong length ends this helper, since positions 14 and 19 are read below without a further
    // check.
    ASSERT_EQ(text.size(), 36u) << text;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(text[i], '-') << text;
        } else {
            EXPECT_NE(std::strchr("0123456789abcdef", text[i]), nullptr) << text;
        }
    }
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::strchr("89ab", text[19]), nullptr) << text;
}

TEST(ObjectUuidTest, EveryCallGivesANewVersion4Text)
{
    ObjectUuid uuids;
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = Text(uuids.GlobalId());
        ExpectVersion4Text(text);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

// Fixed bytes show the byte order, the digit case and exactly which bits the
// version and variant replace.
TEST(ObjectUuidTest, TextOfKnownBytes)
{
    const struct {
        platform::RandomSource source;
        const char* text;
    } cases[] = {
        {[](unsigned char* b, size_t n) { std::memset(b, 0x00, n); return true; },
         "00000000-0000-4000-8000-000000000000"},
        {[](unsigned char* b, size_t n) { std::memset(b, 0xFF, n); return true; },
         "ffffffff-ffff-4fff-bfff-ffffffffffff"},
        {[](unsigned char* b, size_t n) {
             // Gives 00, 11, 22 up to ff. Byte 6 turns from 66 into 46, keeping its low four bits;
             // byte 8 is 88, whose top bits are already binary 10, so it stays.
             for (size_t i = 0; i < n; ++i) {
                 b[i] = static_cast<unsigned char>(i * 0x11);
             }
             return true;
         },
         "00112233-4455-4677-8899-aabbccddeeff"},
    };
    for (const auto& c : cases) {
        RandomSourceScope scope(c.source);
        EXPECT_EQ(Text(ObjectUuid().GlobalId()), c.text);
    }
}

TEST(ObjectUuidTest, FailingRandomSourceGivesTheEmptyText)
{
    RandomSourceScope scope([](unsigned char*, size_t) { return false; });
    ObjectUuid uuids;
    UTF8String id("previous");
    EXPECT_NO_THROW(id = uuids.GlobalId());
    EXPECT_TRUE(id.IsEmpty());
}

TEST(ObjectUuidTest, ThreadsDrawDistinctIdsFromOneObject)
{
    ObjectUuid shared;
    IGlobalObjectId& source = shared;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    std::vector<std::vector<std::string>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while earlier threads run. Each
        // thread appends to its own inner vector, so the threads share only the id source.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                drawn[t].push_back(Text(source.GlobalId()));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<std::string> all;
    for (const auto& texts : drawn) {
        all.insert(texts.begin(), texts.end());
    }
    EXPECT_EQ(all.size(), size_t{kThreads * kPerThread});
}

}  // namespace
}  // namespace Zel
