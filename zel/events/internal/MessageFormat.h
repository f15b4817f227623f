// Filling a message text with its arguments: the one place where the
// message provider hands a resource text to Boost.Format.
//
//   std::vector<MessageArgument> arguments{std::wstring(L"wall-7"), int32_t{3}};
//   FormatMessageText(L"%1% failed %2% times", std::locale("C.UTF-8"), arguments);
//   // L"wall-7 failed 3 times"
//
// Resource texts come from a file the library does not control, so the text
// is checked before Boost.Format parses it: a positional index above the
// number of arguments is rejected as too_few_args (Boost.Format would
// overflow an int on a long one), a field width or precision above
// kMaxFieldWidth and an output that repeats its arguments far beyond the
// size of text and arguments together as bad_format_string, so that no text
// can make the formatter allocate without bound. A text on which Boost.Format
// would reserve room for fewer directives than its parser then fills (a
// tabulation whose fill is '%' followed by another '%', as in "%T%%s") is
// refused as bad_format_string too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <locale>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace Zel::internal {

// A text already in the formatter's character type, or an integer that the
// formatter's stream writes under the imbued locale.
using MessageArgument = std::variant<std::wstring, int32_t>;

// The largest field width, precision or tabulation column a text may ask for.
inline constexpr size_t kMaxFieldWidth = 1024;

// Throws boost::io::bad_format_string and boost::io::too_few_args as the
// header says; an argument for which no placeholder is left, or whose
// insertion fails, is dropped. Each insertion holds MessageInsertionMutex().
std::wstring FormatMessageText(const std::wstring& text, const std::locale& locale,
                               const std::vector<MessageArgument>& arguments);

// Held around every insertion of an argument into a message text, by every
// provider of the process.
std::recursive_mutex& MessageInsertionMutex();

}  // namespace Zel::internal
