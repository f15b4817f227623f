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
class Descriptor;
class Message;
}

namespace Zel::internal {

// Empty when the printer fails.
UTF8String MessageToJsonText(const google::protobuf::Message& message);

// False when the parser refuses the text; message is then unspecified.
bool JsonTextToMessage(const char* text, size_t length, google::protobuf::Message& message);

// False unless the text is one JSON object in which every member that type
// (or a message inside it) defines holds a value that can be of its field's
// type: true or false for a boolean, a number or a string for a number or an
// enumeration, a string for a string, an object for a message, an array of
// such values for a repeated field, or null for any. The parser takes some
// strings as booleans, which this refuses. Members type does not define are
// not looked into.
bool JsonMembersFitTheirFields(const char* text, size_t length, const google::protobuf::Descriptor& type);

}  // namespace Zel::internal
