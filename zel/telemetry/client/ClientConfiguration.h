// Keeps the analytics libraries' optional configuration file,
// "wyxdesktopsdk.env", in the client's data folder in step with the copy
// shipped beside the libraries, and tells the running analytics service
// to reload it whenever the installed copy changes:
//
//   ReloadConfig();   // once, when the core sender is made
//
// The file's content is opaque here: it is only compared, copied and
// removed. A shipped copy counts only when it passes the check of a library
// copy (IsTrusted in MessageSender.h: a detached signature of the expected
// publisher in "wyxdesktopsdk.env.sig" beside it, both files and their
// folders writable by their owners alone); otherwise it is taken as absent.
// The message to the service goes to roaming application data / Halvorne /
// WYXSDK / JSON / InternalMessage.json.user:
//
//   {"_command": "InternalMessage", "_msg": "ReloadConfig", "_pid": 4711, "reset": true}
//
// Every step degrades silently; nothing here throws.
#pragma once

#include <string>

#include "zel/core/Export.h"

namespace Halvorne::WyxDesktopSDK {

inline constexpr const char16_t* kConfigurationFileName = u"wyxdesktopsdk.env";

ZEL_API void ReloadConfig();

// Where the message to the analytics service is written; empty when the
// roaming application data folder is unknown.
ZEL_API std::u16string InternalMessagePath();

}  // namespace Halvorne::WyxDesktopSDK
