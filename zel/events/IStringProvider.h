// The numbered string table from which a message provider takes its texts.
//
// The library's implementation is StringProvider, which reads an XML
// string-resource file; a host may implement its own. A provider answers
// from data fixed at its construction.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API IStringProvider {
public:
    virtual ~IStringProvider() = 0;

    // The locale name of the texts ("" for the user's default locale).
    virtual UTF8String GetLocale() const = 0;

    // The text of resource `id`; empty when the table has none.
    virtual UTF16String GetString(unsigned int id) const = 0;

protected:
    IStringProvider() = default;
    IStringProvider(const IStringProvider&) = default;
    IStringProvider& operator=(const IStringProvider&) = default;
};

}  // namespace Zel
