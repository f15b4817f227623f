// StringUtil's JSON check and pretty printing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "zel/core/StringUtil.h"

namespace Zel {

namespace {

// The parser keeps its own stack, but printing recurses once per level of
// nesting; this bound keeps the recursion to a small part of the smallest
// thread stack a host is likely to run us on. Property values and settings
// journals nest a handful of levels.
constexpr size_t kMaxJSONDepth = 512;

// Position of the bracket that opens level kMaxJSONDepth + 1, or npos. One
// pass without recursion; brackets inside strings do not count. On invalid
// text the count may be off, which is harmless: the parser refuses that text
// anyway.
size_t FindTooDeepNesting(std::string_view text)
{
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxJSONDepth) {
                return i;
            }
            break;
        case ']':
        case '}':
            depth -= depth != 0 ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return std::string_view::npos;
}

std::string_view UpToFirstZero(const UTF8String& text)
{
    return std::string_view(text.Value());
}

UTF8String PrettyPrint(std::string_view text)
{
    const size_t tooDeep = FindTooDeepNesting(text);
    if (tooDeep != std::string_view::npos) {
        // nlohmann counts bytes from 1.
        throw nlohmann::json::parse_error::create(
            101, tooDeep + 1,
            "syntax error while parsing value - nesting deeper than " + std::to_string(kMaxJSONDepth) + " levels",
            nullptr);
    }
    const nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr,
                                                       /*allow_exceptions=*/true, /*ignore_comments=*/false);
    const std::string printed = value.dump(4);
    return UTF8String(printed.data(), printed.size());
}

}  // namespace

bool StringUtil::IsValidJSONString(const UTF8String& text)
{
    const std::string_view view = UpToFirstZero(text);
    try {
        return FindTooDeepNesting(view) == std::string_view::npos
            && nlohmann::json::accept(view.begin(), view.end(), /*ignore_comments=*/false);
    } catch (...) {
        // accept reports invalid text by its result; only a failed
        // allocation can get here, and the answer is still "not checked valid".
        return false;
    }
}

UTF8String StringUtil::PrettyJSONString(const UTF8String& text)
{
    return PrettyPrint(UpToFirstZero(text));
}

UTF8String StringUtil::PrettyJSONWString(const UTF16String& text)
{
    const char16_t* units = text.Value();
    size_t count = 0;
    while (units[count] != 0) {
        ++count;
    }
    // The UTF-16 to UTF-8 conversion drops a high surrogate that ends the
    // text, which would turn ill-formed input into valid JSON. Surrogates
    // unpaired elsewhere come out as encoded surrogates, which the parser
    // refuses as ill-formed UTF-8.
    if (count != 0 && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF) {
        throw nlohmann::json::parse_error::create(
            101, count, "syntax error while parsing value - unpaired UTF-16 surrogate at the end of the text",
            nullptr);
    }
    const UTF8String utf8(UTF16String(units, count));
    return PrettyPrint(std::string_view(utf8.Value(), utf8.Length()));
}

}  // namespace Zel
