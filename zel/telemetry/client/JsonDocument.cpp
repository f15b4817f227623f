/*
 * Parses, edits, compares and writes JSON trees in which a JsonDocument owns at most one JsonValue
 * and that value holds further documents. ParseJson feeds the parser's events to TreeBuilder,
 * which fills a local root that is moved into the document at the end; ToJsonText goes the other
 * way through WriteValue, which asks KindOf what each value is. Find, Compare and the unique form
 * of InsertElement share CompareDocuments, so they agree on what is equal. Lookups that add
 * something pass through MakeContainer, const lookups that miss answer kNullDocument, and the
 * document's removals end in DropIfBare.
 */
#include "zel/telemetry/client/JsonDocument.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <limits>

#include "zel/telemetry/client/ClientPaths.h"

namespace Halvorne::WyxDesktopSDK {

namespace {

// Constant-initialized, so a lookup made by another file's static initializer already finds it
// complete. Const lookups hand out references to it, and callers may hold them as long as the
// program runs.
constinit const JsonDocument kNullDocument;

const std::string& EmptyText()
{
    // Static because Utf8 returns a reference, which must outlive the call even when the holder
    // has no text of its own.
    static const std::string empty;
    return empty;
}

// The kinds of the kind rule, as the writer and the comparisons see them.
enum class Kind { kObject, kArray, kString, kNull, kEmptyObject, kBoolean, kNumber };

// Content is tested before the tag because a value can gain members or elements and still carry an
// earlier tag: a value tagged kNumber with one element counts as an array. The tag decides only
// once members, elements and text are all empty.
Kind KindOf(const JsonValue& value)
{
    if (!value.members.empty()) {
        return Kind::kObject;
    }
    if (!value.elements.empty()) {
        return Kind::kArray;
    }
    if (!value.text.empty()) {
        return Kind::kString;
    }
    switch (value.tag) {
    case JsonValue::kNull:
        return Kind::kNull;
    case JsonValue::kContainer:
        return Kind::kEmptyObject;
    case JsonValue::kString:
        return Kind::kString;
    case JsonValue::kBoolean:
        return Kind::kBoolean;
    // Covers kNumber and also a tag outside the enum, since tag is a plain uint32_t that callers
    // can set.
    default:
        return Kind::kNumber;
    }
}

// Truncation toward zero that stays defined outside the target's range.
template <class Int>
Int Saturate(double value)
{
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLow = static_cast<double>(std::numeric_limits<Int>::min());
    // 2^31 or 2^63: the first value above the range, exactly representable.
    constexpr double kHigh = -kLow;
    if (value <= kLow) {
        return std::numeric_limits<Int>::min();
    }
    if (value >= kHigh) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

int Sign(int64_t value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int CompareValues(const JsonValue& a, const JsonValue& b);

// Two empty documents are equal, and an empty one sorts before one with a root, even a root tagged
// kNull. The root pointers may be dereferenced only after this test.
int CompareDocuments(const JsonDocument& a, const JsonDocument& b)
{
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() == b.IsEmpty() ? 0 : (a.IsEmpty() ? -1 : 1);
    }
    return CompareValues(*a.Root(), *b.Root());
}

int CompareValues(const JsonValue& a, const JsonValue& b)
{
    // Having members outranks everything else, because the side without them counts as size 0.
    // Size comes before content: {"z":1} sorts before {"a":1,"b":2} although "z" is the greater
    // name.
    if (!a.members.empty() || !b.members.empty()) {
        if (a.members.size() != b.members.size()) {
            return Sign(static_cast<int64_t>(a.members.size()) - static_cast<int64_t>(b.members.size()));
        }
        // Both maps are in the same name order and of equal size, so stepping them together pairs
        // the members and y cannot run past its end. The first differing name or value settles the
        // result.
        for (auto x = a.members.begin(), y = b.members.begin(); x != a.members.end(); ++x, ++y) {
            if (const int names = x->first.compare(y->first); names != 0) {
                return names < 0 ? -1 : 1;
            }
            if (const int values = CompareDocuments(x->second, y->second); values != 0) {
                return values;
            }
        }
        return 0;
    }
    if (!a.elements.empty() || !b.elements.empty()) {
        if (a.elements.size() != b.elements.size()) {
            return Sign(static_cast<int64_t>(a.elements.size()) - static_cast<int64_t>(b.elements.size()));
        }
        for (size_t i = 0; i < a.elements.size(); ++i) {
            if (const int values = CompareDocuments(a.elements[i], b.elements[i]); values != 0) {
                return values;
            }
        }
        return 0;
    }
    const bool bothStrings = a.tag == JsonValue::kString && b.tag == JsonValue::kString;
    // Length is compared before bytes, so "b" sorts before "aa". This order is not alphabetical
    // and does not suit lists shown to people.
    if (bothStrings || (!a.text.empty() && !b.text.empty())) {
        if (a.text.size() != b.text.size()) {
            return a.text.size() < b.text.size() ? -1 : 1;
        }
        const int order = a.text.compare(b.text);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    // With no common content left to compare, the numeric tag values give the order: null,
    // container, string, number, boolean. Renumbering the enum would change how mixed values sort.
    if (a.tag != b.tag) {
        return Sign(static_cast<int64_t>(a.tag) - static_cast<int64_t>(b.tag));
    }
    // A gap of at least 1 is returned truncated and saturated, so 5 against 2.5 gives 2 and 1e12
    // against 0 gives 2147483647. A smaller gap such as 0.3 would truncate to 0 and look equal, so
    // its sign is returned instead. Callers may rely on the sign of the result but not on its
    // size.
    const double difference = a.number - b.number;
    if (std::fabs(difference) >= 1.0) {
        return Saturate<int32_t>(difference);
    }
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

// Builds the tree straight from the parser's events; the parser runs in its
// iterative mode and the depth is bounded, so no input reaches the stack.
class TreeBuilder {
public:
    explicit TreeBuilder(JsonValue& root) : m_root(root) {}

    bool Null()
    {
        Place(std::nullopt);
        return true;
    }
    bool Bool(bool value) { return Scalar(JsonValue::kBoolean, value ? 1.0 : 0.0); }
    bool Int(int value) { return Scalar(JsonValue::kNumber, static_cast<double>(value)); }
    bool Uint(unsigned value) { return Scalar(JsonValue::kNumber, static_cast<double>(value)); }
    // A double holds integers exactly only up to 2^53, so larger ones may be rounded:
    // 9007199254740993 is kept as 9007199254740992.
    bool Int64(int64_t value) { return Scalar(JsonValue::kNumber, static_cast<double>(value)); }
    bool Uint64(uint64_t value) { return Scalar(JsonValue::kNumber, static_cast<double>(value)); }
    bool Double(double value) { return Scalar(JsonValue::kNumber, value); }
    // The parser calls this only when asked to pass numbers on as strings, which ParseJson does
    // not do. Returning false would stop the parse.
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        JsonValue value;
        value.tag = JsonValue::kString;
        value.text.assign(text, length);
        Place(std::move(value));
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        // One key is enough for all nesting levels: the value that follows takes its slot under
        // this name before any inner object can overwrite it.
        m_key.assign(text, length);
        return true;
    }
    bool StartObject() { return Open(true); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(false); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    bool Scalar(uint32_t tag, double number)
    {
        JsonValue value;
        value.tag = tag;
        value.number = number;
        Place(std::move(value));
        return true;
    }

    // Puts the value where it belongs: the root, the member named by the
    // last key (a later duplicate replaces an earlier one), or a new element.
    // A null inside a container is an absent value.
    JsonValue* Place(std::optional<JsonValue> value)
    {
        // With no container open this is the top-level value. A null here becomes a value tagged
        // kNull, while inside a container it becomes an empty document, so a parsed "null" still
        // has a root.
        if (m_open.empty()) {
            m_root = value ? std::move(*value) : JsonValue();
            return &m_root;
        }
        JsonValue& container = *m_open.back();
        JsonDocument& slot = m_inObject.back() ? container.members[m_key] : container.elements.emplace_back();
        slot = value ? JsonDocument(std::move(*value)) : JsonDocument();
        // Null when the value was a JSON null. Open is the one caller that keeps the pointer, and
        // it always passes a container.
        return slot.Root();
    }

    bool Open(bool isObject)
    {
        // The 512th nested container is still accepted and the 513th refused; returning false
        // makes the parser stop with an error, which ParseJson reports as a failed parse.
        if (m_open.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            return false;
        }
        JsonValue container;
        container.tag = JsonValue::kContainer;
        // The container is put into the tree before its content arrives, and later events fill it
        // in place through this pointer. The pointer stays valid while the container is open,
        // because an enclosing container gains no new slot until the inner one is closed.
        m_open.push_back(Place(std::move(container)));
        m_inObject.push_back(isObject);
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        m_inObject.pop_back();
        return true;
    }

    JsonValue& m_root;
    // The chain of open containers, outermost first. m_inObject runs parallel to it and must be
    // pushed and popped together with it, since an empty container does not show whether it began
    // as an object or an array.
    std::vector<JsonValue*> m_open;
    std::vector<bool> m_inObject;
    std::string m_key;
};

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void WriteValue(Writer& writer, const JsonDocument& document);

void WriteNumber(Writer& writer, double value)
{
    if (!std::isfinite(value)) {
        // JSON has no spelling for them.
        writer.Null();
        return;
    }
    // The range is tested before the cast, which would be undefined outside it. The lower bound is
    // inclusive because -2^63 fits an int64_t, and the upper one exclusive because 2^63 does not.
    constexpr double kInt64Limit = 9223372036854775808.0;   // 2^63
    // Whole numbers are written without a fraction although they are stored as doubles: 3.0 comes
    // out as 3 and 3000000000 goes through Uint, while 2.5 and 1e19 fall through to Double.
    if (value >= -kInt64Limit && value < kInt64Limit && value == std::trunc(value)) {
        const auto integer = static_cast<int64_t>(value);
        if (integer >= std::numeric_limits<int32_t>::min() && integer <= std::numeric_limits<int32_t>::max()) {
            writer.Int(static_cast<int>(integer));
        } else if (integer >= 0 && integer <= std::numeric_limits<uint32_t>::max()) {
            writer.Uint(static_cast<unsigned>(integer));
        } else {
            writer.Int64(integer);
        }
        return;
    }
    writer.Double(value);
}

// Calls itself once per nesting level, so stack use follows the depth of the tree; for a parsed
// tree that is at most kMaxJsonDepth.
void WriteValue(Writer& writer, const JsonDocument& document)
{
    if (document.IsEmpty()) {
        writer.Null();
        return;
    }
    const JsonValue& value = *document.Root();
    switch (KindOf(value)) {
    case Kind::kObject:
        writer.StartObject();
        for (const auto& [name, member] : value.members) {
            // The length is passed along, so a name or text containing a zero byte is written
            // whole rather than cut there.
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            WriteValue(writer, member);
        }
        writer.EndObject();
        return;
    case Kind::kArray:
        writer.StartArray();
        for (const JsonDocument& element : value.elements) {
            WriteValue(writer, element);
        }
        writer.EndArray();
        return;
    case Kind::kString:
        writer.String(value.text.data(), static_cast<rapidjson::SizeType>(value.text.size()));
        return;
    case Kind::kNull:
        writer.Null();
        return;
    case Kind::kEmptyObject:
        writer.StartObject();
        writer.EndObject();
        return;
    case Kind::kBoolean:
        writer.Bool(value.number != 0.0);
        return;
    case Kind::kNumber:
        WriteNumber(writer, value.number);
        return;
    }
}

// A negative limit means no limit, and 0 gives no parts. Otherwise there is at least one part: an
// empty path gives one empty part, and "a." gives "a" and "".
std::vector<std::string> SplitPath(const std::string& path, int32_t limit, const std::string& separator)
{
    std::vector<std::string> parts;
    if (limit == 0) {
        return parts;
    }
    size_t start = 0;
    while (true) {
        // The last permitted part takes the whole remainder, separators included: "a.b.c" with a
        // limit of 2 gives "a" and "b.c". An empty separator would match at every position without
        // moving forward, so the path then stays in one piece.
        const bool lastAllowed = limit > 0 && parts.size() + 1 == static_cast<size_t>(limit);
        const size_t cut = (separator.empty() || lastAllowed) ? std::string::npos : path.find(separator, start);
        if (cut == std::string::npos) {
            parts.push_back(path.substr(start));
            return parts;
        }
        parts.push_back(path.substr(start, cut - start));
        start = cut + separator.size();
    }
}

}  // namespace

// ---- JsonText

JsonText::JsonText(const char* text)
{
    *this = text;
}

JsonText::JsonText(const std::string& text) : m_text(text) {}

JsonText::JsonText(std::string_view text) : m_text(std::string(text)) {}

JsonText::JsonText(const char16_t* text)
{
    *this = text;
}

JsonText::JsonText(const std::u16string& text) : m_text(WideToUtf8(text)) {}

JsonText& JsonText::operator=(const char* text)
{
    // The cached UTF-16 form belongs to the old text. Each assignment has to drop it, or Utf16
    // would go on answering the previous text.
    m_wide.reset();
    if (text == nullptr) {
        m_text.reset();
    } else {
        m_text = std::string(text);
    }
    return *this;
}

JsonText& JsonText::operator=(const char16_t* text)
{
    m_wide.reset();
    if (text == nullptr) {
        m_text.reset();
    } else {
        m_text = WideToUtf8(text);
    }
    return *this;
}

JsonText& JsonText::operator=(const std::string& text)
{
    m_wide.reset();
    m_text = text;
    return *this;
}

JsonText& JsonText::operator=(const std::u16string& text)
{
    m_wide.reset();
    m_text = WideToUtf8(text);
    return *this;
}

// The reference points into the holder when it has text, so it is good only until the next
// assignment or the end of the holder.
const std::string& JsonText::Utf8() const
{
    return m_text ? *m_text : EmptyText();
}

const std::u16string& JsonText::Utf16() const
{
    // Fills a mutable cache from a const method, so even two threads that only read one JsonText
    // must not call this at the same time.
    if (!m_wide) {
        m_wide = Utf8ToWide(Utf8());
    }
    return *m_wide;
}

char JsonText::CharAt(size_t index) const
{
    return (m_text && index < m_text->size()) ? (*m_text)[index] : '\0';
}

bool operator==(const JsonText& a, const JsonText& b)
{
    return a.Utf8() == b.Utf8();
}

bool operator<(const JsonText& a, const JsonText& b)
{
    return a.Utf8() < b.Utf8();
}

// ---- JsonValue

bool JsonValue::HasMember(const std::string& name) const
{
    return members.find(name) != members.end();
}

// Answers the index the value ended up at, or -1 when unique is set and an equal element exists.
// An index outside the present elements appends: with three elements both -1 and 7 place the value
// at 3. Inserting in the middle shifts the later elements up by one.
int32_t JsonValue::InsertElement(const JsonDocument& value, int32_t index, bool unique)
{
    if (unique && !elements.empty()) {
        for (const JsonDocument& element : elements) {
            if (CompareDocuments(element, value) == 0) {
                return -1;
            }
        }
    }
    const auto count = static_cast<int32_t>(elements.size());
    if (index >= 0 && index < count) {
        elements.insert(elements.begin() + index, value);
        return index;
    }
    elements.push_back(value);
    return count;
}

int32_t JsonValue::RemoveElements(int32_t start, int32_t count)
{
    // The arithmetic is 64-bit so that start plus count cannot overflow. With 5 elements, start 3
    // and count 10, the end 13 is cut to 5 and 2 elements go. A negative count means up to the
    // end, and a negative start counts as 0 without shortening count.
    const auto size = static_cast<int64_t>(elements.size());
    const int64_t first = start < 0 ? 0 : start;
    if (first >= size) {
        return 0;
    }
    const int64_t last = (count < 0 || first + count > size) ? size : first + count;
    elements.erase(elements.begin() + first, elements.begin() + last);
    return static_cast<int32_t>(last - first);
}

size_t JsonValue::RemoveMember(const std::string& name)
{
    return members.erase(name);
}

// ---- JsonDocument

JsonDocument::JsonDocument(const JsonValue& value) : m_root(std::make_unique<JsonValue>(value)) {}

JsonDocument::JsonDocument(JsonValue&& value) : m_root(std::make_unique<JsonValue>(std::move(value))) {}

JsonDocument::JsonDocument(int32_t value) : JsonDocument(MakeJsonNumber(static_cast<double>(value))) {}
JsonDocument::JsonDocument(uint32_t value) : JsonDocument(MakeJsonNumber(static_cast<double>(value))) {}
JsonDocument::JsonDocument(int64_t value) : JsonDocument(MakeJsonNumber(static_cast<double>(value))) {}
JsonDocument::JsonDocument(uint64_t value) : JsonDocument(MakeJsonNumber(static_cast<double>(value))) {}

// Deep copy: copying the JsonValue copies its elements and members, which come back to this
// constructor for each child. The cost grows with the whole subtree.
JsonDocument::JsonDocument(const JsonDocument& other)
    : m_root(other.m_root ? std::make_unique<JsonValue>(*other.m_root) : nullptr)
{
}

// Being noexcept matters to the elements vector: when it grows it can then move its documents,
// handing over one pointer each, instead of deep-copying every subtree.
JsonDocument::JsonDocument(JsonDocument&& other) noexcept = default;

JsonDocument& JsonDocument::operator=(const JsonDocument& other)
{
    if (this != &other) {
        // Built before the old tree goes: other may lie inside it.
        std::unique_ptr<JsonValue> copy = other.m_root ? std::make_unique<JsonValue>(*other.m_root) : nullptr;
        m_root = std::move(copy);
    }
    return *this;
}

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept
{
    if (this != &other) {
        // Taken before the old tree goes, for the same reason.
        std::unique_ptr<JsonValue> taken = std::move(other.m_root);
        m_root = std::move(taken);
    }
    return *this;
}

// Defined here because destroying the held value needs the complete JsonValue, which the header
// declares only after JsonDocument.
JsonDocument::~JsonDocument() = default;

JsonValue& JsonDocument::MakeContainer()
{
    if (!m_root) {
        m_root = std::make_unique<JsonValue>();
    }
    // Only the tag changes. Text and number of a former string or number stay in the value, so
    // Text and AsInt still answer them after a member has been added.
    m_root->tag = JsonValue::kContainer;
    return *m_root;
}

void JsonDocument::DropIfBare()
{
    // Looks at what the root holds now, not at what was just removed. A removal called on a
    // document holding a plain string or number therefore leaves it empty too. References into the
    // old root are invalid afterwards.
    if (m_root && m_root->members.empty() && m_root->elements.empty()) {
        m_root.reset();
    }
}

JsonDocument& JsonDocument::Member(const JsonText& name)
{
    // The reference survives later insertions of other members, since map nodes do not move. It
    // ends when the member is removed or the root is replaced.
    return MakeContainer().members[name.Utf8()];
}

const JsonDocument& JsonDocument::Member(const JsonText& name) const
{
    if (!m_root) {
        return kNullDocument;
    }
    const auto found = m_root->members.find(name.Utf8());
    return found != m_root->members.end() ? found->second : kNullDocument;
}

JsonDocument& JsonDocument::Element(int32_t index)
{
    if (m_root && index >= 0 && static_cast<size_t>(index) < m_root->elements.size()) {
        return m_root->elements[static_cast<size_t>(index)];
    }
    // Reached for a negative index and for one past the end alike, so Element(7) on two elements
    // appends at index 2. Appending can move the elements, which invalidates references from
    // earlier Element calls on this document.
    return MakeContainer().elements.emplace_back();
}

const JsonDocument& JsonDocument::Element(int32_t index) const
{
    if (m_root && index >= 0 && static_cast<size_t>(index) < m_root->elements.size()) {
        return m_root->elements[static_cast<size_t>(index)];
    }
    return kNullDocument;
}

JsonDocument& JsonDocument::MemberAtPath(const std::string& path, int32_t limit, const std::string& separator)
{
    // With the default limit "a.b.c" has three parts and answers this document unchanged, so
    // assigning to the result would replace the whole document. With a limit of 2 it reaches
    // member "b.c" of member "a". One and two parts insert whatever is missing on the way.
    const std::vector<std::string> parts = SplitPath(path, limit, separator);
    if (parts.size() == 1) {
        return Member(parts[0]);
    }
    if (parts.size() == 2) {
        return Member(parts[0]).Member(parts[1]);
    }
    return *this;
}

const JsonDocument& JsonDocument::MemberAtPath(const std::string& path, int32_t limit,
                                               const std::string& separator) const
{
    const std::vector<std::string> parts = SplitPath(path, limit, separator);
    if (parts.size() == 1) {
        return Member(parts[0]);
    }
    if (parts.size() == 2) {
        return Member(parts[0]).Member(parts[1]);
    }
    return kNullDocument;
}

bool JsonDocument::HasMember(const JsonText& name) const
{
    return m_root && m_root->HasMember(name.Utf8());
}

bool JsonDocument::HasElements() const
{
    return m_root && m_root->HasElements();
}

size_t JsonDocument::Size() const
{
    if (!m_root) {
        return 0;
    }
    // A string, number, boolean or null has neither members nor elements and so counts 0, the same
    // as an empty document.
    return !m_root->members.empty() ? m_root->members.size() : m_root->elements.size();
}

std::vector<std::string> JsonDocument::MemberNames() const
{
    std::vector<std::string> names;
    if (m_root) {
        names.reserve(m_root->members.size());
        for (const auto& member : m_root->members) {
            names.push_back(member.first);
        }
    }
    return names;
}

JsonText JsonDocument::Text() const
{
    // For a value without text, such as a number, the result holds an empty text and HasText is
    // true; only an empty document gives a JsonText without one. Numbers are not turned into text.
    return m_root ? JsonText(m_root->text) : JsonText();
}

bool JsonDocument::AsBool() const
{
    if (!m_root) {
        return false;
    }
    // A boolean goes by its number alone. Any other value is true as soon as it has content, so
    // the string "false" is true, while an empty string or empty container falls through to its
    // number, normally 0, and is false.
    if (m_root->tag == JsonValue::kBoolean) {
        return m_root->number != 0.0;
    }
    if (!m_root->members.empty() || !m_root->elements.empty() || !m_root->text.empty()) {
        return true;
    }
    return m_root->number != 0.0;
}

int32_t JsonDocument::AsInt() const
{
    // Reads the number field only and never parses text: the string "42" gives 0. For numbers, 2.9
    // gives 2 and 3000000000 gives 2147483647.
    return m_root ? Saturate<int32_t>(m_root->number) : 0;
}

int64_t JsonDocument::AsInt64() const
{
    return m_root ? Saturate<int64_t>(m_root->number) : 0;
}

double JsonDocument::AsDouble() const
{
    return m_root ? m_root->number : 0.0;
}

// The answer's type follows the content: a number for an array, a string for an object. Check
// IsEmpty before AsInt, since an empty answer also reads as 0, the first index. Searching for an
// empty document finds the first JSON null of a parsed container.
JsonDocument JsonDocument::Find(const JsonDocument& value) const
{
    if (!m_root) {
        return JsonDocument();
    }
    if (!m_root->elements.empty()) {
        for (size_t i = 0; i < m_root->elements.size(); ++i) {
            if (CompareDocuments(m_root->elements[i], value) == 0) {
                return MakeJsonNumber(static_cast<double>(i));
            }
        }
        return MakeJsonNumber(-1.0);
    }
    for (const auto& [name, member] : m_root->members) {
        if (CompareDocuments(member, value) == 0) {
            return MakeJsonString(name.c_str());
        }
    }
    return JsonDocument();
}

int JsonDocument::Compare(const JsonDocument& other) const
{
    return CompareDocuments(*this, other);
}

size_t JsonDocument::RemoveMember(const JsonText& name)
{
    if (!m_root) {
        return 0;
    }
    const size_t removed = m_root->RemoveMember(name.Utf8());
    DropIfBare();
    return removed;
}

int32_t JsonDocument::RemoveElements(int32_t start, int32_t count)
{
    if (!m_root) {
        return 0;
    }
    const int32_t removed = m_root->RemoveElements(start, count);
    DropIfBare();
    return removed;
}

int32_t JsonDocument::InsertElement(const JsonDocument& value, int32_t index, bool unique)
{
    // An empty document becomes a one-element array and the index is ignored. A document that
    // already has a root keeps its tag; the new element alone makes it an array, unless it has
    // members.
    if (!m_root) {
        MakeContainer().elements.push_back(value);
        return 0;
    }
    return m_root->InsertElement(value, index, unique);
}

bool JsonDocument::Merge(const JsonDocument& source, bool overwrite)
{
    // Merging a document into itself is answered early, since the loop below would otherwise
    // assign each member to itself while walking the same map.
    if (source.IsEmpty() || this == &source) {
        return true;
    }
    if (IsEmpty()) {
        *this = source;
        return true;
    }
    bool all = true;
    // Works on the top level only: a member present on both sides is kept or replaced whole, never
    // merged inside. Target {"a":1} with source {"a":2,"b":3} and no overwrite becomes
    // {"a":1,"b":3} and answers false. Elements and text of the source are carried over only when
    // the target was empty.
    for (const auto& [name, member] : source.m_root->members) {
        if (overwrite || !m_root->HasMember(name)) {
            Member(name) = member;
        } else {
            all = false;
        }
    }
    return all;
}

// ---- factories and text

JsonDocument MakeJsonString(const char* text)
{
    JsonValue value;
    // The tag keeps a null or empty text a string, so it is written as "" and not as null.
    value.tag = JsonValue::kString;
    if (text != nullptr) {
        value.text = text;
    }
    return JsonDocument(std::move(value));
}

JsonDocument MakeJsonNumber(double number)
{
    JsonValue value;
    value.tag = JsonValue::kNumber;
    value.number = number;
    return JsonDocument(value);
}

JsonDocument MakeJsonBool(bool flag)
{
    JsonValue value;
    value.tag = JsonValue::kBoolean;
    value.number = flag ? 1.0 : 0.0;
    return JsonDocument(value);
}

const JsonDocument& NullJsonDocument()
{
    return kNullDocument;
}

bool ParseJson(JsonDocument& document, const JsonText& text)
{
    // Old content goes first, whatever the outcome. An empty text then leaves the document without
    // a root, while a failed parse leaves a root tagged kNull, so IsEmpty does not tell whether
    // parsing worked; the return value does.
    document.Clear();
    if (text.IsEmpty()) {
        return false;
    }
    // Built apart from the document, so a tree left half filled by an error is thrown away with
    // this local. It must outlive the builder, which writes through a reference to it.
    JsonValue root;
    TreeBuilder builder(root);
    rapidjson::Reader reader;
    const std::string& utf8 = text.Utf8();
    // The stream reads the bytes in place without copying them, so the text must stay unchanged
    // until the parse ends.
    rapidjson::MemoryStream stream(utf8.data(), utf8.size());
    // The parser takes a zero unit for the end of the text, so one outside a
    // string would end it early: the text is JSON only when the parser went
    // all the way to its real end.
    const bool parsed =
        !reader.Parse<rapidjson::kParseIterativeFlag>(stream, builder).IsError() && stream.Tell() == utf8.size();
    document = parsed ? JsonDocument(std::move(root)) : JsonDocument(JsonValue());
    return parsed;
}

std::string ToJsonText(const JsonDocument& document)
{
    // Gives no text at all for an empty document, whereas a root tagged kNull is written as
    // "null". An empty document nested inside a container is also written as null.
    if (document.IsEmpty()) {
        return std::string();
    }
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.SetIndent(' ', 4);
    WriteValue(writer, document);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace Halvorne::WyxDesktopSDK
