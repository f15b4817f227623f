// Plain qualified class names from run-time class names in the form the
// library reports them ("class Zel::X", "class Zel::X *"):
//
//   DemangleUtil::DemangledClassName("class Zel::Foo");     // "Zel::Foo"
//   DemangleUtil::DemangledClassName("class Zel::Foo *");   // "Zel::Foo "
//
// Only a leading "class " is removed, and everything from the last '*' on.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API DemangleUtil {
public:
    // The name up to its first zero byte, without a leading "class " and
    // without the last '*' and what follows it. Any thread may call this.
    static UTF8String DemangledClassName(const UTF8String& name);
};

}  // namespace Zel
