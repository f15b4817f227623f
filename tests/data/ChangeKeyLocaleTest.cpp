// Change keys do not follow the host's C locale: a host that switches the
// whole process to a locale with a decimal comma still gets the same keys.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "tests/support/DataRootDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/StringUtil.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

using test::Std;

// Tries the locale on the whole process and returns to "C" whatever the outcome. The decimal point
// is read before that return, because a later setlocale may overwrite what localeconv points to.
bool HasDecimalComma(const char* name)
{
    const bool switched = std::setlocale(LC_ALL, name) != nullptr;
    const bool comma = switched && std::localeconv()->decimal_point[0] == ',';
    std::setlocale(LC_ALL, "C");
    return comma;
}

// Switches the whole process (setlocale) to a locale with a decimal comma:
// an installed one, or one compiled with localedef into a folder of its own.
class CommaLocaleTest : public ::testing::Test {
protected:
    // Runs once, before the first test. An installed locale is preferred; a compiled one is the
    // fallback, and s_name left empty makes each test skip.
    static void SetUpTestSuite()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
            if (HasDecimalComma(name)) {
                s_name = name;
                return;
            }
        }
        std::error_code error;
        const auto folder = std::filesystem::temp_directory_path(error) /
                            ("zel-comma-locale-" + std::to_string(::getpid()));
        // create_directories also gives false for a folder that already exists. s_folder then
        // stays empty, so the teardown does not delete a folder this run did not make.
        if (error || !std::filesystem::create_directories(folder, error)) {
            return;
        }
        s_folder = folder.string();
        const std::string command =
            "localedef -c -i de_DE -f UTF-8 '" + s_folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        // Only a failure to start the command ends here. Other exit codes are passed over, since
        // the probe below decides whether a usable locale came out.
        if (std::system(command.c_str()) == -1) {
            return;
        }
        ::setenv("LOCPATH", s_folder.c_str(), 1);
        if (HasDecimalComma("de_DE.UTF-8")) {
            s_name = "de_DE.UTF-8";
        }
    }

    static void TearDownTestSuite()
    {
        if (!s_folder.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code ignored;
            std::filesystem::remove_all(s_folder, ignored);
        }
    }

    void SetUp() override
    {
        if (s_name.empty()) {
            GTEST_SKIP() << "no locale with a decimal comma, and localedef could not make one";
        }
    }

    // Runs after a failed assertion too, so the comma does not leak into later tests.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    static void SwitchToComma()
    {
        ASSERT_NE(std::setlocale(LC_ALL, s_name.c_str()), nullptr);
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_STREQ(text, "1,5");  // the C runtime does follow it
    }

    static inline std::string s_name;
    static inline std::string s_folder;
};

// Joins one key from a double, a position, a matrix, integers and a curve with a range, so that
// each of these ways of appending is run under both locales.
std::string SampleKey()
{
    UTF8String key;
    ChangeKeyUtil::Append(key, -2.5);
    ChangeKeyUtil::Append(key, Position(0.0078125, 1e308, -1e-10));
    ChangeKeyUtil::Append(key, Matrix3d(Transf::TranslateTransf(Vector(1.5, 0.0, 0.0))));
    ChangeKeyUtil::Append(key, int32_t{-1234567});
    ChangeKeyUtil::Append(key, uint64_t{9876543210});
    test::CurveRootDouble curve;
    curve.range = Interval(0.25, 1.75);
    ChangeKeyUtil::Append(key, static_cast<const ICurveData*>(&curve), kSnapshotVersion_5);
    return Std(key);
}

TEST_F(CommaLocaleTest, KeysAreTheSameUnderADecimalComma)
{
    // Has to be taken before the switch, as it is the reference for the comma run.
    const std::string classic = SampleKey();
    SwitchToComma();
    const std::string comma = SampleKey();
    EXPECT_EQ(comma, classic);
    EXPECT_EQ(comma.find(','), std::string::npos);
    // -2.5 is appended first and fills nine characters, with six decimals after a point.
    EXPECT_EQ(comma.substr(0, 9), "-2.500000");

    // ToSHA1 replaces the text by its digest in place, so it works on copies and the two keys stay
    // readable.
    UTF8String digest = test::Bytes(comma);
    ChangeKeyUtil::ToSHA1(digest);
    UTF8String expected = test::Bytes(classic);
    ChangeKeyUtil::ToSHA1(expected);
    EXPECT_EQ(digest, expected);
}

TEST_F(CommaLocaleTest, ClassicNumberTextIgnoresTheProcessLocale)
{
    SwitchToComma();
    // The value is large enough to show digit grouping as well: neither a separator between
    // thousands nor a comma may appear.
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(1234567.5, 6)), "1234567.500000");
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(-0.125, 3)), "-0.125");
}

}  // namespace
}  // namespace Zel
