// The JSON form of the settings messages: settings text and journal text.
// Internal to the library, like the messages themselves.
//
// Printing is pretty (one member per line), prints every scalar even when
// it is 0, false or empty, writes enumerations as numbers and keeps the
// schema's field names; sub-messages and the explicit-presence fields appear
// only when present. Parsing ignores members the message does not define,
// at every level, matches enumeration names exactly and accepts numbers for
// them; nesting beyond the parser's limit fails.
#pragma once

#include <cstddef>

#include "zel/core/UTFString.h"

namespace google::protobuf {
class Message;
}

namespace Zel::internal {

// Empty when the printer fails.
UTF8String MessageToJsonText(const google::protobuf::Message& message);

// False when the parser refuses the text; message is then unspecified.
bool JsonTextToMessage(const char* text, size_t length, google::protobuf::Message& message);

}  // namespace Zel::internal
