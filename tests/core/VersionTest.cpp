/*
 * Pins the numbers and texts that Version reports, so a new release has to change the literals
 * here too. A table checks the step from major number to snapshot version, and the current major
 * number is then sent through the same function, which ties the two answers together. The build id
 * is rebuilt from its four parts and also compared with a literal, while the build date is held
 * only to a form and to field ranges.
 */
#include "zel/core/Version.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace Zel {
namespace {

TEST(VersionTest, SnapshotVersionFromMajorVersionCoversEachReleaseAndNothingElse) {
    struct Case {
        int32_t major;
        SnapshotVersionEnum expected;
    };
    // Both sides of every change are listed: 3 gives no version and 4 the first, 7 and 10 share
    // kSnapshotVersion_4, 11 and 14 share kSnapshotVersion_5, and 15 is unknown again.
    const Case cases[] = {
        {INT32_MIN, kSnapshotVersion_UnInitialized},
        {-4, kSnapshotVersion_UnInitialized},
        {0, kSnapshotVersion_UnInitialized},
        {3, kSnapshotVersion_UnInitialized},
        {4, kSnapshotVersion_1},
        {5, kSnapshotVersion_2},
        {6, kSnapshotVersion_3},
        {7, kSnapshotVersion_4},
        {10, kSnapshotVersion_4},
        {11, kSnapshotVersion_5},
        {14, kSnapshotVersion_5},
        {15, kSnapshotVersion_UnInitialized},
        {INT32_MAX, kSnapshotVersion_UnInitialized},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Version::SnapshotVersionFromMajorVersion(c.major), c.expected) << "major " << c.major;
    }
    EXPECT_EQ(Version::SnapshotVersion(), kSnapshotVersion_5);
    EXPECT_EQ(Version::SnapshotVersion(), Version::SnapshotVersionFromMajorVersion(Version::MajorVersion()));
}

TEST(VersionTest, BuildIdJoinsTheFourNumbers) {
    EXPECT_EQ(Version::MajorVersion(), 14);
    EXPECT_EQ(Version::MinorVersion(), 30);
    EXPECT_EQ(Version::PointVersion(), 0);
    EXPECT_EQ(Version::BuildVersion(), 0);
    const std::string joined = std::to_string(Version::MajorVersion()) + "." +
                               std::to_string(Version::MinorVersion()) + "." +
                               std::to_string(Version::PointVersion()) + "." +
                               std::to_string(Version::BuildVersion());
    EXPECT_EQ(std::string(Version::BuildId()), joined);
    EXPECT_STREQ(Version::BuildId(), "14.30.0.0");
}

TEST(VersionTest, BuildDateIsAStampedUtcDateTime) {
    const std::string date = Version::BuildDate();
    const std::regex form(R"(\(dd/mm/yyyy\) (\d\d)/(\d\d)/(\d\d\d\d) (\d\d):(\d\d):(\d\d) UTC)");
    std::smatch m;
    // Has to be fatal: without a match the groups are empty, and std::stoi would throw on them.
    ASSERT_TRUE(std::regex_match(date, m, form)) << date;
    const auto field = [&](int i) { return std::stoi(m[i].str()); };
    EXPECT_GE(field(1), 1);
    EXPECT_LE(field(1), 31);
    EXPECT_GE(field(2), 1);
    EXPECT_LE(field(2), 12);
    EXPECT_GE(field(3), 2024);
    // Two digits cannot be negative, so the time fields need only upper limits; 60 leaves room for
    // a leap second.
    EXPECT_LE(field(4), 23);
    EXPECT_LE(field(5), 59);
    EXPECT_LE(field(6), 60);
    // The same static text every time.
    EXPECT_EQ(Version::BuildDate(), Version::BuildDate());
}

TEST(VersionTest, NamesAreFixedNonEmptyTexts) {
    EXPECT_STRNE(Version::CompanyName(), "");
    EXPECT_STRNE(Version::ProductName(), "");
}

}  // namespace
}  // namespace Zel
