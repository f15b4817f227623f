// The library's export macro. The library is built with hidden visibility;
// ZEL_API marks the classes, functions and data that hosts and plug-ins use.
// Exported polymorphic classes keep an out-of-line key function in the
// library so that typeid, dynamic_cast and catch work across shared objects.
#pragma once

#define ZEL_API __attribute__((visibility("default")))
