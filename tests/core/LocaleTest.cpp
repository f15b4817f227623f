// The locale guards: what they install into the process's global locale and
// that they put back exactly what they found.
#include "zel/core/LocaleHelper.h"
#include "zel/core/LocaleUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>

using Zel::LocaleHelper;
using Zel::LocaleUtil;

namespace {

// What a guard changes: the global locale and the C runtime's locale.
struct LocaleState {
    std::string global;
    std::string c;

    static LocaleState Now() { return {std::locale().name(), std::setlocale(LC_ALL, nullptr)}; }
    bool operator==(const LocaleState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LocaleState& state)
{
    return out << "{global " << state.global << ", C " << state.c << "}";
}

// Every test starts from, and leaves, the classic locale.
class LocaleGuardTest : public ::testing::Test {
protected:
    void SetUp() override { std::locale::global(std::locale::classic()); }
    void TearDown() override
    {
        EXPECT_EQ(LocaleState::Now(), (LocaleState{"C", "C"}));
        std::locale::global(std::locale::classic());
    }
};

TEST_F(LocaleGuardTest, HelperInstallsNamedLocaleAndRestores)
{
    {
        LocaleHelper utf8(Zel::UTF8String("C.UTF-8"));
        EXPECT_EQ(LocaleState::Now(), (LocaleState{"C.UTF-8", "C.UTF-8"}));
        EXPECT_GT(MB_CUR_MAX, 1u);
    }
    EXPECT_EQ(MB_CUR_MAX, 1u);
}

TEST_F(LocaleGuardTest, DefaultHelperInstallsClassicLocaleAndRestores)
{
    std::locale::global(std::locale("C.UTF-8"));
    {
        LocaleHelper classic;
        EXPECT_EQ(LocaleState::Now(), (LocaleState{"C", "C"}));
        EXPECT_EQ(MB_CUR_MAX, 1u);
    }
    EXPECT_EQ(LocaleState::Now(), (LocaleState{"C.UTF-8", "C.UTF-8"}));
    std::locale::global(std::locale::classic());
}

TEST_F(LocaleGuardTest, HelperWithUnknownNameThrowsAndChangesNothing)
{
    std::locale::global(std::locale("C.UTF-8"));
    const LocaleState before = LocaleState::Now();
    try {
        LocaleHelper unknown(Zel::UTF8String("English_United States.1252"));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "bad locale name");
    }
    EXPECT_EQ(LocaleState::Now(), before);
    std::locale::global(std::locale::classic());
}

TEST_F(LocaleGuardTest, NestedHelpersRestoreInReverseOrder)
{
    {
        LocaleHelper outer(Zel::UTF8String("C.UTF-8"));
        {
            LocaleHelper inner(Zel::UTF8String("POSIX"));
            EXPECT_EQ(MB_CUR_MAX, 1u);
        }
        EXPECT_EQ(LocaleState::Now(), (LocaleState{"C.UTF-8", "C.UTF-8"}));
    }
}

// An unnamed global locale does not set the C locale when installed, so the
// guard must put the C locale back on its own.
TEST_F(LocaleGuardTest, HelperRestoresCLocaleBehindAnUnnamedGlobalLocale)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::locale::global(std::locale(std::locale::classic(), new std::numpunct<char>()));
    const LocaleState before = LocaleState::Now();
    ASSERT_EQ(before.global, "*");
    {
        LocaleHelper classic;
        EXPECT_EQ(MB_CUR_MAX, 1u);
    }
    EXPECT_EQ(LocaleState::Now(), before);
    EXPECT_GT(MB_CUR_MAX, 1u);
    std::locale::global(std::locale::classic());
}

struct UnchangedCase {
    unsigned int category;
    const char* name;
};

void PrintTo(const UnchangedCase& c, std::ostream* out)
{
    *out << "category " << c.category << ", name \"" << c.name << "\"";
}

class LocaleUtilUnchangedTest : public LocaleGuardTest, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(LocaleUtilUnchangedTest, LeavesGlobalLocaleAndReinstallsItAtTheEnd)
{
    const LocaleState before = LocaleState::Now();
    {
        LocaleUtil guard(GetParam().category, Zel::UTF8String(GetParam().name));
        EXPECT_EQ(LocaleState::Now(), before);
        // Whatever happens meanwhile, the end of the guard brings back the
        // locale it found.
        std::locale::global(std::locale("C.UTF-8"));
    }
    EXPECT_EQ(LocaleState::Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleUtilUnchangedTest,
                         ::testing::Values(UnchangedCase{0, "C.UTF-8"}, UnchangedCase{64, "C.UTF-8"},
                                           UnchangedCase{0xFFFFFFFFu, "C.UTF-8"}, UnchangedCase{63, ""},
                                           UnchangedCase{63, "English_United States.1252"}));

TEST_F(LocaleGuardTest, LocaleUtilInstallsAllCategories)
{
    {
        LocaleUtil guard(63, Zel::UTF8String("C.UTF-8"));
        // The six categories of the guard; this system's further categories
        // (paper, address, ...) stay as they were.
        for (int category : {LC_COLLATE, LC_CTYPE, LC_MONETARY, LC_NUMERIC, LC_TIME, LC_MESSAGES}) {
            EXPECT_STREQ(std::setlocale(category, nullptr), "C.UTF-8") << category;
        }
        EXPECT_STREQ(std::setlocale(LC_PAPER, nullptr), "C");
    }
}

TEST_F(LocaleGuardTest, LocaleUtilInstallsOnlyTheSelectedCategories)
{
    {
        LocaleUtil guard(2, Zel::UTF8String("C.UTF-8"));  // character classification and conversion
        const std::string name = std::locale().name();
        EXPECT_NE(name.find("LC_CTYPE=C.UTF-8"), std::string::npos) << name;
        EXPECT_NE(name.find("LC_NUMERIC=C;"), std::string::npos) << name;
        EXPECT_NE(name.find("LC_COLLATE=C;"), std::string::npos) << name;
        EXPECT_GT(MB_CUR_MAX, 1u);
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    }
    {
        LocaleUtil guard(8 | 16, Zel::UTF8String("C.UTF-8"));  // numeric and time
        const std::string name = std::locale().name();
        EXPECT_NE(name.find("LC_NUMERIC=C.UTF-8"), std::string::npos) << name;
        EXPECT_NE(name.find("LC_TIME=C.UTF-8"), std::string::npos) << name;
        EXPECT_EQ(MB_CUR_MAX, 1u);
    }
}

// After assignment each guard owns its own record; the assigned-to guard
// reinstalls the locale that the other guard found.
TEST_F(LocaleGuardTest, LocaleUtilAssignmentCopiesTheKeptLocale)
{
    auto outer = std::make_unique<LocaleUtil>(63, Zel::UTF8String("C.UTF-8"));  // found C
    auto inner = std::make_unique<LocaleUtil>(63, Zel::UTF8String("C"));        // found C.UTF-8
    *inner = *outer;
    *inner = *inner;
    EXPECT_EQ(LocaleState::Now(), (LocaleState{"C", "C"}));
    std::locale::global(std::locale("C.UTF-8"));
    inner.reset();
    EXPECT_EQ(LocaleState::Now(), (LocaleState{"C", "C"}));
    std::locale::global(std::locale("C.UTF-8"));
    outer.reset();
}

}  // namespace
