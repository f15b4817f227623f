// Conversions between multibyte text of a named locale and UTF-16, in place of
// the runtime's mbstowcs_s/wcstombs_s. They run under a locale of the calling
// thread (see ThreadLocale.h) and never change the process-wide locale.
//
// In the classic locale ("", "C", "POSIX") every byte stands for the code
// point of the same value, so Latin-1 text survives a round trip; UTF-16
// units above 0xFF have no byte there. Elsewhere the locale's own decoder is
// used and code points above 0xFFFF become surrogate pairs.
#pragma once

#include <cstddef>
#include <string>

namespace Zel::platform {

// Both throw std::runtime_error "bad locale name" for an unknown locale name,
// before the text is looked at, and answer false when the text cannot be
// converted (out is then empty). A null text converts to the empty text and
// fails. The UTF-16 text ends at its first zero unit or after length units.
bool MultiByteToUTF16(const char* text, const char* localeName, std::u16string& out);
bool UTF16ToMultiByte(const char16_t* text, size_t length, const char* localeName, std::string& out);

}  // namespace Zel::platform
