// LocaleHelper: installing a named global locale for a scope.
#include "zel/core/LocaleHelper.h"

#include "zel/core/internal/KeptGlobalLocale.h"

namespace Zel {

LocaleHelper::LocaleHelper()
    : LocaleHelper(UTF8String())
{
}

LocaleHelper::LocaleHelper(const UTF8String& name)
    : _kept(std::make_unique<internal::KeptGlobalLocale>(internal::KeptGlobalLocale::Current()))
{
    std::locale::global(internal::MakeNamedLocale(name.Value()));
}

LocaleHelper::~LocaleHelper()
{
    _kept->Reinstall();
}

}  // namespace Zel
