// Case-insensitive comparison of UTF-16 texts, in place of the system's
// comparison of names (file names, extensions) without regard to case.
//
//   platform::CompareNoCase(u"Report.XML", u"report.xml");   // 0
//
// Each unit is mapped to lower case by the C library's wide-character
// mapping in the classic locale and the mapped units are compared in order;
// a text that is a prefix of the other sorts first. The answer is negative,
// zero or positive; only its sign means anything. Independent of the
// process's or thread's locale.
#pragma once

#include <string_view>

#include "zel/core/Export.h"

namespace Zel::platform {

ZEL_API int CompareNoCase(std::u16string_view a, std::u16string_view b);

// One unit mapped to lower case as CompareNoCase maps it.
ZEL_API char16_t FoldUnit(char16_t unit);

}  // namespace Zel::platform
