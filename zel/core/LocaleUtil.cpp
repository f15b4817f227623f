// LocaleUtil: installing categories of a named locale for a scope.
#include "zel/core/LocaleUtil.h"

#include <iterator>
#include <stdexcept>

#include "zel/core/internal/KeptGlobalLocale.h"

namespace Zel {

namespace {

// The six low bits set, one for each entry of the table below.
constexpr unsigned int kAllCategories = 63;

// The guard's category bits, in the order of their bits, as the standard
// library's categories.
constexpr std::locale::category kStandardCategories[] = {
    std::locale::collate, std::locale::ctype, std::locale::monetary,
    std::locale::numeric, std::locale::time,  std::locale::messages,
};

// Bit i selects entry i of the table, so the table's order is part of the interface. For 10, bits
// 1 and 3 are set and the result is ctype | numeric.
std::locale::category ToStandardCategories(unsigned int bits)
{
    std::locale::category result = std::locale::none;
    for (unsigned int i = 0; i < std::size(kStandardCategories); ++i) {
        if (bits & (1u << i)) {
            result |= kStandardCategories[i];
        }
    }
    return result;
}

}  // namespace

// The current locale is kept before any early return, so the destructor has one to reinstall even
// when nothing was changed.
LocaleUtil::LocaleUtil(unsigned int category, const UTF8String& name)
    : _kept(std::make_unique<internal::KeptGlobalLocale>(internal::KeptGlobalLocale::Current()))
{
    // Needed before the lookup, because MakeNamedLocale answers an empty name with the classic
    // locale instead of failing.
    if (name.IsEmpty()) {
        return;
    }
    std::locale named;
    try {
        named = internal::MakeNamedLocale(name.Value());
    } catch (const std::runtime_error&) {
        return;
    }
    if (category == 0 || category > kAllCategories) {
        return;
    }
    // The inner std::locale() is a copy of the current global locale, which supplies the
    // categories that were not selected.
    std::locale::global(std::locale(std::locale(), named, ToStandardCategories(category)));
}

LocaleUtil::~LocaleUtil()
{
    _kept->Reinstall();
}

LocaleUtil& LocaleUtil::operator=(const LocaleUtil& other)
{
    if (this != &other) {
        *_kept = *other._kept;
    }
    return *this;
}

}  // namespace Zel
