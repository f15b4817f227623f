#include "zel/settings/internal/SettingsJsonText.h"

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

namespace Zel::internal {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

enum class JsonKind { kNull, kBoolean, kNumber, kString, kObject, kArray };

// Whether one value of the field (an element, where the field repeats) may
// be given as JSON of that kind.
bool Fits(const FieldDescriptor& field, JsonKind kind)
{
    if (kind == JsonKind::kNull) {
        return true;
    }
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL:
        return kind == JsonKind::kBoolean;
    case FieldDescriptor::CPPTYPE_STRING:
        return kind == JsonKind::kString;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return kind == JsonKind::kObject;
    default:
        // Integers, floating values and enumerations: quoted numbers, "NaN",
        // "Infinity" and value names are the parser's to judge.
        return kind == JsonKind::kNumber || kind == JsonKind::kString;
    }
}

// Walks the text's events beside the schema. Frames replace recursion, so
// nesting costs memory only, and every occurrence of a member is looked at,
// a repeated name included.
class FieldTypeCheck {
public:
    using Json = nlohmann::json;

    explicit FieldTypeCheck(const Descriptor& root) : m_root(&root) {}

    bool null() { return Value(JsonKind::kNull); }
    bool boolean(bool) { return Value(JsonKind::kBoolean); }
    bool number_integer(Json::number_integer_t) { return Value(JsonKind::kNumber); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(JsonKind::kNumber); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(JsonKind::kNumber); }
    bool string(Json::string_t&) { return Value(JsonKind::kString); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(size_t) { return Value(JsonKind::kObject); }
    bool start_array(size_t) { return Value(JsonKind::kArray); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const Json::exception&) { return false; }

    bool key(Json::string_t& name)
    {
        Frame& top = m_frames.back();
        if (top.message == nullptr) {
            return true;
        }
        // The parser takes a field by its own name or by its JSON name.
        top.field = nullptr;
        for (int i = 0; i < top.message->field_count() && top.field == nullptr; ++i) {
            const FieldDescriptor* field = top.message->field(i);
            if (field->name() == name || field->json_name() == name) {
                top.field = field;
            }
        }
        return true;
    }

private:
    // An object of a message (message set; field is the member being read,
    // null when the message does not define it), the array of a repeated
    // field (list set), or anything inside a member that is not looked into
    // (neither).
    struct Frame {
        const Descriptor* message = nullptr;
        const FieldDescriptor* field = nullptr;
        bool list = false;
    };

    bool Value(JsonKind kind)
    {
        if (m_frames.empty()) {
            return kind == JsonKind::kObject && Open(Frame{m_root});
        }
        const Frame& top = m_frames.back();
        const FieldDescriptor* field = top.field;
        if (field == nullptr || (top.message == nullptr && !top.list)) {
            return Open(Frame{}, kind);
        }
        if (field->is_map()) {
            // An object of keys; what a key may be is the parser's to judge.
            return (kind == JsonKind::kObject || kind == JsonKind::kNull) && Open(Frame{}, kind);
        }
        if (field->is_repeated() && !top.list) {
            return kind == JsonKind::kNull || (kind == JsonKind::kArray && Open(Frame{nullptr, field, true}));
        }
        if (!Fits(*field, kind)) {
            return false;
        }
        return kind != JsonKind::kObject || Open(Frame{field->message_type()});
    }

    // Pushes the frame when the value opens an object or an array.
    bool Open(const Frame& frame, JsonKind kind = JsonKind::kObject)
    {
        if (kind == JsonKind::kObject || kind == JsonKind::kArray) {
            m_frames.push_back(frame);
        }
        return true;
    }

    bool Close()
    {
        m_frames.pop_back();
        return true;
    }

    const Descriptor* m_root;
    std::vector<Frame> m_frames;
};

}  // namespace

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

bool JsonMembersFitTheirFields(const char* text, size_t length, const google::protobuf::Descriptor& type)
{
    FieldTypeCheck check(type);
    try {
        return nlohmann::json::sax_parse(text, text + length, &check, nlohmann::json::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/false);
    } catch (...) {
        // Only a failed allocation gets here; the text is not shown to fit.
        return false;
    }
}

}  // namespace Zel::internal
