#include "zel/settings/internal/SettingsJsonText.h"

#include <string>

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace Zel::internal {

UTF8String MessageToJsonText(const google::protobuf::Message& message)
{
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.always_print_primitive_fields = true;
    options.always_print_enums_as_ints = true;
    options.preserve_proto_field_names = true;
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(message, &text, options).ok()) {
        return UTF8String();
    }
    // Printed JSON holds no NUL byte; were one there, the text would end at it.
    return UTF8String(text.c_str());
}

bool JsonTextToMessage(const char* text, size_t length, google::protobuf::Message& message)
{
    google::protobuf::util::JsonParseOptions options;
    options.ignore_unknown_fields = true;
    options.case_insensitive_enum_parsing = false;
    return google::protobuf::util::JsonStringToMessage(google::protobuf::StringPiece(text, length), &message, options)
        .ok();
}

}  // namespace Zel::internal
