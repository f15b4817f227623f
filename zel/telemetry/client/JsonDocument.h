// The analytics client's JSON: every payload, reply, facet's data and the
// library-location document is a JsonDocument, a nullable holder of one
// JsonValue tree.
//
//   JsonDocument payload;
//   payload.Member("session_id") = MakeJsonString("1234");
//   payload.Member("facets").Element(-1) = MakeJsonString("component");
//   ToJsonText(payload);   // pretty-printed, members in byte order of their names
//
//   JsonDocument reply;
//   if (ParseJson(reply, JsonText(text))) {
//       const JsonDocument& code = std::as_const(reply).Member("_returnCode");
//       code.AsInt();   // 0 when absent: const lookups never insert
//   }
//
// A value carries every kind of content at once and is an object, an array,
// a string, a boolean, a number or null by the kind rule: members make an
// object; else elements an array; else a non-empty text a string; else the
// tag decides (an empty container is an empty object, so "[]" is written
// back as "{}"). Members are kept in the byte order of their names, which is
// the order they are visited and written in.
//
// Mutable lookups create what they look up (the root, a container, the
// member or element); const lookups answer the shared null document instead.
// Documents have no lock: one thread at a time uses one. Nothing here
// throws except on memory exhaustion; text that is no JSON, or JSON nested
// deeper than kMaxJsonDepth, parses to a null value and false.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zel/core/Export.h"

namespace Halvorne::WyxDesktopSDK {

class JsonValue;

// Containers nested deeper than this are refused by ParseJson: a reply or
// file of outside origin must not be able to exhaust the stack of code that
// walks the tree.
inline constexpr int32_t kMaxJsonDepth = 512;

// A UTF-8 text with its UTF-16 form made on first request; may be empty (no
// text at all), which compares equal to the empty text.
class ZEL_API JsonText {
public:
    JsonText() = default;
    JsonText(const char* text);   // NOLINT: texts convert implicitly
    JsonText(const std::string& text);   // NOLINT
    JsonText(std::string_view text);   // NOLINT
    JsonText(const char16_t* text);   // NOLINT
    JsonText(const std::u16string& text);   // NOLINT

    // A null text empties the holder; any other replaces the text.
    JsonText& operator=(const char* text);
    JsonText& operator=(const char16_t* text);
    JsonText& operator=(const std::string& text);
    JsonText& operator=(const std::u16string& text);

    bool IsEmpty() const { return !m_text || m_text->empty(); }
    bool HasText() const { return m_text.has_value(); }
    // The UTF-8 text; the empty text for an empty holder.
    const std::string& Utf8() const;
    // The UTF-16 form of the text, made once and kept.
    const std::u16string& Utf16() const;
    // The byte at the index, 0 past the end or for an empty holder.
    char CharAt(size_t index) const;

    friend ZEL_API bool operator==(const JsonText& a, const JsonText& b);
    friend ZEL_API bool operator<(const JsonText& a, const JsonText& b);
    friend bool operator!=(const JsonText& a, const JsonText& b) { return !(a == b); }

private:
    std::optional<std::string> m_text;
    mutable std::optional<std::u16string> m_wide;
};

// The holder: at most one value, owned; copies are deep.
class ZEL_API JsonDocument {
public:
    JsonDocument() noexcept = default;
    explicit JsonDocument(const JsonValue& value);
    explicit JsonDocument(JsonValue&& value);
    // Numbers (tag 3) holding the value as a double.
    explicit JsonDocument(int32_t value);
    explicit JsonDocument(uint32_t value);
    explicit JsonDocument(int64_t value);
    explicit JsonDocument(uint64_t value);
    JsonDocument(const JsonDocument& other);
    JsonDocument(JsonDocument&& other) noexcept;
    JsonDocument& operator=(const JsonDocument& other);
    JsonDocument& operator=(JsonDocument&& other) noexcept;
    ~JsonDocument();

    bool IsEmpty() const { return m_root == nullptr; }
    JsonValue* Root() { return m_root.get(); }
    const JsonValue* Root() const { return m_root.get(); }
    void Clear() { m_root.reset(); }

    // The member's document, inserted (and the root made a container) when
    // missing.
    JsonDocument& Member(const JsonText& name);
    // The member's document or the shared null document; never inserts.
    const JsonDocument& Member(const JsonText& name) const;
    // The element at the index; any other index appends one empty element
    // and answers it.
    JsonDocument& Element(int32_t index);
    const JsonDocument& Element(int32_t index) const;
    // "a.b" -> Member("a").Member("b"); a path of one part is one lookup; any
    // other number of parts answers the document itself (the null document
    // for the const form). At most `limit` parts; -1 for no limit.
    JsonDocument& MemberAtPath(const std::string& path, int32_t limit = -1, const std::string& separator = ".");
    const JsonDocument& MemberAtPath(const std::string& path, int32_t limit = -1,
                                     const std::string& separator = ".") const;

    bool HasMember(const JsonText& name) const;
    bool HasElements() const;
    // Members when there are any, else elements; 0 for an empty holder.
    size_t Size() const;
    std::vector<std::string> MemberNames() const;

    JsonText Text() const;
    bool AsBool() const;
    int32_t AsInt() const;     // truncated toward zero, saturated at the range
    int64_t AsInt64() const;   // likewise; NaN gives 0
    double AsDouble() const;

    // For elements: the index of the first equal element, or -1; otherwise
    // the name of the first member (in member order) with an equal value, or
    // an empty document.
    JsonDocument Find(const JsonDocument& value) const;
    // A total order: negative, zero or positive.
    int Compare(const JsonDocument& other) const;

    size_t RemoveMember(const JsonText& name);
    int32_t RemoveElements(int32_t start, int32_t count);
    int32_t InsertElement(const JsonDocument& value, int32_t index, bool unique);
    // Members of the source the target lacks (all of them with overwrite)
    // are copied in; false when one was skipped.
    bool Merge(const JsonDocument& source, bool overwrite);

private:
    // A root without members and elements is dropped.
    void DropIfBare();
    JsonValue& MakeContainer();

    std::unique_ptr<JsonValue> m_root;
};

class ZEL_API JsonValue {
public:
    enum Tag : uint32_t { kNull = 0, kContainer = 1, kString = 2, kNumber = 3, kBoolean = 4 };

    JsonValue() = default;
    JsonValue(const JsonValue&) = default;
    JsonValue(JsonValue&&) noexcept = default;
    JsonValue& operator=(const JsonValue&) = default;
    JsonValue& operator=(JsonValue&&) noexcept = default;

    uint32_t tag = kNull;
    double number = 0.0;
    std::string text;
    std::vector<JsonDocument> elements;
    std::map<std::string, JsonDocument, std::less<>> members;

    bool HasMember(const std::string& name) const;
    bool HasElements() const { return !elements.empty(); }
    int32_t InsertElement(const JsonDocument& value, int32_t index, bool unique);
    int32_t RemoveElements(int32_t start, int32_t count);
    size_t RemoveMember(const std::string& name);
};

ZEL_API JsonDocument MakeJsonString(const char* text);
ZEL_API JsonDocument MakeJsonNumber(double value);
ZEL_API JsonDocument MakeJsonBool(bool value);

// The one read-only document that stands for "absent".
ZEL_API const JsonDocument& NullJsonDocument();

// Replaces the document by the value of the text; false (and a null value)
// when the text is empty, no JSON, or nested deeper than kMaxJsonDepth. The
// text is read to its full length: a zero unit is JSON only inside a string
// and escaped, as \u0000.
ZEL_API bool ParseJson(JsonDocument& document, const JsonText& text);
// Pretty-printed with an indentation of four; "" for an empty holder.
ZEL_API std::string ToJsonText(const JsonDocument& document);

}  // namespace Halvorne::WyxDesktopSDK
