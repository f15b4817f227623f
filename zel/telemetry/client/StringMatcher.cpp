/*
 * Compares texts with plain patterns, regular expressions or semicolon-separated wildcard lists.
 * In every matcher 0 means a match; the plain one answers a miss with a non-zero order or -1, the
 * others with 1, so callers should test for 0. Expressions are compiled at once for UTF-16 text
 * and on first use for byte text. A wildcard list is turned both into an expression and into
 * parsed patterns, and its UTF-16 Match walks the patterns without using the regex engine.
 */
#include "zel/telemetry/client/StringMatcher.h"

#include <algorithm>
#include <string_view>

#include "zel/telemetry/client/ClientPaths.h"
#include "zel/platform/TextCompare.h"

namespace Halvorne::WyxDesktopSDK {

namespace {

constexpr auto kSyntax = std::regex_constants::ECMAScript | std::regex_constants::icase;

// A null pointer becomes the empty text, since constructing a string from null is undefined.
std::u16string FromPointer(const char16_t* text)
{
    return text != nullptr ? std::u16string(text) : std::u16string();
}

// The fold of the plain matcher: A to Z only, as the C library's tolower does
// in its default locale.
std::u16string FoldAsciiLetters(std::u16string text)
{
    for (char16_t& unit : text) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit + 32);
        }
    }
    return text;
}

// One wchar_t per UTF-16 unit (surrogates are not joined), so that offsets in
// the wide text are offsets in the UTF-16 text.
std::wstring Widen(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

// The dot and the question mark are absent because ToExpression tests for them itself; a star
// never gets there as a plain unit.
bool IsExpressionSyntax(char16_t unit)
{
    return std::u16string_view(u"^$\\+()[]{}|").find(unit) != std::u16string_view::npos;
}

// What a search answers when the expression finds nothing.
int32_t NoMatch(size_t textSize, int32_t* position)
{
    // Mirrors SearchIn: a start inside the text is overwritten with -1, while one outside it is
    // left as it was.
    if (position != nullptr && *position >= 0 && static_cast<size_t>(*position) < textSize) {
        *position = -1;
    }
    return -1;
}

// On entry *position is where to start, on return it is the length of the match; the result is the
// offset of the match counted from that start. Searching "abcabc" for "c" from 3 returns 2 and
// sets *position to 1. A null position searches from 0.
template <class Regex, class String>
int32_t SearchIn(const Regex& regex, const String& text, int32_t* position)
{
    int32_t start = position != nullptr ? *position : 0;
    // Also catches every search in an empty text, where even start 0 is out of range; *position
    // then stays unchanged.
    if (start < 0 || static_cast<size_t>(start) >= text.size()) {
        return -1;
    }
    if (position != nullptr) {
        *position = -1;
    }
    std::match_results<typename String::const_iterator> match;
    // Past the beginning there is a unit before the start, and this flag lets tests such as \b
    // look at it instead of taking the start for the beginning of the text.
    const auto flags = start > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
    bool found = false;
    try {
        found = std::regex_search(text.begin() + start, text.end(), match, regex, flags);
    } catch (const std::exception&) {
        // The regex engine can throw while matching, for instance when an expression grows too
        // complex; that counts as not found.
        found = false;
    }
    if (!found) {
        return -1;
    }
    if (position != nullptr) {
        *position = static_cast<int32_t>(match.length(0));
    }
    // An empty match also returns -1, but leaves *position at 0, where a miss leaves -1.
    return match.length(0) == 0 ? -1 : static_cast<int32_t>(match.position(0));
}

// The expression must cover the whole text: "b" does not match "abc". An exception from the engine
// counts as a mismatch.
template <class Regex, class String>
int MatchWhole(const Regex& regex, const String& text)
{
    try {
        return std::regex_match(text, regex) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

}  // namespace

StdStringMatcher::~StdStringMatcher() = default;

// ---- plain text

StdStringMatcherSimple::StdStringMatcherSimple(const char16_t* pattern, bool caseSensitive, uint32_t mode)
    : m_pattern(FromPointer(pattern)), m_caseSensitive(caseSensitive), m_mode(mode)
{
    if (!m_caseSensitive) {
        m_folded = FoldAsciiLetters(m_pattern);
    }
}

// Mode 0 compares whole texts and yields an order, with the pattern on the left. Modes 1, 2 and 3
// look for the pattern at the start, at the end and anywhere, and yield 0 or -1, as does any
// higher mode with -1. An empty pattern matches every text in modes 1 to 3.
int StdStringMatcherSimple::Match(const std::u16string& text) const
{
    if (m_mode == 0) {
        if (!m_caseSensitive) {
            return Zel::platform::CompareNoCase(m_pattern, text);
        }
        const int order = m_pattern.compare(text);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    if (m_mode > 3) {
        return -1;
    }
    const std::u16string& pattern = m_caseSensitive ? m_pattern : m_folded;
    const std::u16string folded = m_caseSensitive ? std::u16string() : FoldAsciiLetters(text);
    const std::u16string& subject = m_caseSensitive ? text : folded;
    // Without this check the unsigned subtraction below would wrap around for a text shorter than
    // the pattern.
    if (m_mode == 2 && subject.size() < pattern.size()) {
        return -1;
    }
    // For the pattern ".dll" and the text "A.DLL" in mode 2 the start is 5 - 4 = 1, and the folded
    // text has the pattern exactly there, so the answer is 0.
    const size_t start = m_mode == 2 ? subject.size() - pattern.size() : 0;
    const size_t found = subject.find(pattern, start);
    if (found == std::u16string::npos) {
        return -1;
    }
    return (m_mode == 3 || found == start) ? 0 : -1;
}

void StdStringMatcherSimple::SetCaseSensitive(bool caseSensitive)
{
    m_caseSensitive = caseSensitive;
    // m_folded is read only while case is ignored, so it is rebuilt on the way into that state and
    // may be out of date otherwise.
    if (!caseSensitive) {
        m_folded = FoldAsciiLetters(m_pattern);
    }
}

void StdStringMatcherSimple::SetMode(uint32_t mode)
{
    m_mode = mode;
}

// ---- regular expressions

StdStringMatcherRegEx::StdStringMatcherRegEx() = default;

StdStringMatcherRegEx::StdStringMatcherRegEx(const char16_t* pattern)
{
    Compile(FromPointer(pattern));
}

StdStringMatcherRegEx::~StdStringMatcherRegEx() = default;

void StdStringMatcherRegEx::Compile(const std::u16string& expression)
{
    m_expression = expression;
    {
        // Drops the byte expression made from the previous text, so that the next call of Narrow
        // builds it from the new one.
        std::lock_guard<std::mutex> hold(m_narrowMutex);
        m_narrow.reset();
        m_narrowMade = false;
    }
    try {
        m_regex.assign(Widen(expression), kSyntax);
        m_valid = true;
    } catch (const std::exception&) {
        // A failed assign leaves m_regex without a usable value, so Match and Search check this
        // flag before they touch it.
        m_valid = false;
    }
}

// Builds the byte expression on first use. The matcher keeps ownership and the next Compile
// destroys the object, so Compile must not run while a caller still uses the pointer. Null means
// the expression did not compile.
const std::regex* StdStringMatcherRegEx::Narrow() const
{
    std::lock_guard<std::mutex> hold(m_narrowMutex);
    if (!m_narrowMade) {
        // Set before the attempt, so an expression that fails is not compiled again on every call.
        m_narrowMade = true;
        try {
            m_narrow = std::make_unique<std::regex>(WideToUtf8(m_expression), kSyntax);
        } catch (const std::exception&) {
            m_narrow.reset();
        }
    }
    return m_narrow.get();
}

int StdStringMatcherRegEx::Match(const std::u16string& text) const
{
    return m_valid ? MatchWhole(m_regex, Widen(text)) : 1;
}

// Works on bytes: a dot takes one byte, not one character, and offsets from the matching Search
// count bytes too.
int StdStringMatcherRegEx::Match(const std::string& text) const
{
    const std::regex* narrow = Narrow();
    return narrow != nullptr ? MatchWhole(*narrow, text) : 1;
}

int32_t StdStringMatcherRegEx::Search(const std::u16string& text, int32_t* position) const
{
    return m_valid ? SearchIn(m_regex, Widen(text), position) : NoMatch(text.size(), position);
}

int32_t StdStringMatcherRegEx::Search(const std::string& text, int32_t* position) const
{
    const std::regex* narrow = Narrow();
    return narrow != nullptr ? SearchIn(*narrow, text, position) : NoMatch(text.size(), position);
}

// ---- wildcard lists

StdStringMatcherWildCard::StdStringMatcherWildCard(const char16_t* wildcards)
{
    SetPattern(wildcards);
}

StdStringMatcherWildCard::~StdStringMatcherWildCard() = default;

// Both forms must come from the same list, so they are always replaced together.
void StdStringMatcherWildCard::SetPattern(const char16_t* wildcards)
{
    Compile(ToExpression(wildcards));
    m_patterns = Parse(wildcards);
}

namespace {

// Walks the patterns of a wildcard list and tells the visitor what each unit
// stands for; ToExpression and Parse both read the list through it, so the
// expression and the direct matcher cannot disagree.
struct WildcardReader {
    enum Kind { kStar, kOptional, kUnit, kEndOfPattern };

    template <class Visit>
    static void Read(const char16_t* list, Visit&& visit)
    {
        if (list == nullptr) {
            return;
        }
        std::u16string_view rest(list);
        while (!rest.empty()) {
            const size_t cut = rest.find(u';');
            const std::u16string_view token = rest.substr(0, cut);
            rest = cut == std::u16string_view::npos ? std::u16string_view() : rest.substr(cut + 1);
            // Empty entries, as in "a;;b" or after a final semicolon, are skipped rather than read
            // as patterns for the empty text.
            if (token.empty()) {
                continue;
            }
            // What the previous unit was: a '?' makes only a plain unit optional.
            bool previousIsPlainUnit = false;
            for (size_t i = 0; i < token.size(); ++i) {
                const char16_t unit = token[i];
                if (unit == u'*') {
                    visit(kStar, unit);
                    previousIsPlainUnit = false;
                } else if (unit == u'?' && previousIsPlainUnit) {
                    visit(kOptional, unit);
                    previousIsPlainUnit = false;
                } else if (unit == u'?' && i > 0) {
                    // After '*' or another '?' it would change nothing.
                } else {
                    visit(kUnit, unit);
                    previousIsPlainUnit = true;
                }
            }
            visit(kEndOfPattern, u'\0');
        }
    }
};

}  // namespace

// Each pattern becomes one group: "*.txt;a?" gives "(.*\.txt)|(a?)". A null list or one of
// semicolons only gives the empty expression.
std::u16string StdStringMatcherWildCard::ToExpression(const char16_t* wildcards)
{
    std::u16string expression;
    bool open = false;
    WildcardReader::Read(wildcards, [&](WildcardReader::Kind kind, char16_t unit) {
        // The first unit of a pattern is always reported as a star or a plain unit, so a group is
        // open whenever kEndOfPattern closes one.
        if (!open && kind != WildcardReader::kEndOfPattern) {
            expression += expression.empty() ? u"(" : u"|(";
            open = true;
        }
        switch (kind) {
        case WildcardReader::kStar:
            expression += u".*";
            break;
        case WildcardReader::kOptional:
            expression += u'?';
            break;
        case WildcardReader::kUnit:
            if (unit == u'.' || unit == u'?' || IsExpressionSyntax(unit)) {
                expression += u'\\';
            }
            expression += unit;
            break;
        case WildcardReader::kEndOfPattern:
            expression += u')';
            open = false;
            break;
        }
    });
    return expression;
}

std::vector<StdStringMatcherWildCard::Pattern> StdStringMatcherWildCard::Parse(const char16_t* wildcards)
{
    std::vector<Pattern> patterns(1);
    WildcardReader::Read(wildcards, [&](WildcardReader::Kind kind, char16_t unit) {
        Pattern& pattern = patterns.back();
        switch (kind) {
        case WildcardReader::kStar:
            // Consecutive stars are one.
            if (pattern.empty() || !pattern.back().star) {
                pattern.push_back({u'\0', true, false});
            }
            break;
        case WildcardReader::kOptional:
            // The reader reports kOptional only directly after a plain unit of the same pattern,
            // so back() exists and is that unit.
            pattern.back().optional = true;
            break;
        case WildcardReader::kUnit:
            pattern.push_back({Zel::platform::FoldUnit(unit), false, false});
            break;
        case WildcardReader::kEndOfPattern:
            patterns.emplace_back();
            break;
        }
    });
    // Every finished pattern appends an empty one for the next, so the last is always surplus; a
    // null list ends with no patterns.
    patterns.pop_back();
    return patterns;
}

bool StdStringMatcherWildCard::MatchPattern(const Pattern& pattern, const std::u16string& text)
{
    // The set of pattern positions reachable after each unit of the text: no
    // backtracking, so a long name costs its length times the pattern's.
    const size_t states = pattern.size() + 1;
    std::vector<char> current(states, 0);
    std::vector<char> next(states, 0);
    // Stars and optional units may be skipped, so reaching one also reaches the position after it.
    // Going upwards lets one pass carry through a run of them.
    const auto close = [&](std::vector<char>& set) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (set[i] && (pattern[i].star || pattern[i].optional)) {
                set[i + 1] = 1;
            }
        }
    };
    // Position i means the first i elements are dealt with. For "ab?" the text "a" leads from {0}
    // to {1}, which close widens to {1, 2}; 2 is the pattern's size, so it matches.
    current[0] = 1;
    close(current);
    for (const char16_t raw : text) {
        const char16_t unit = Zel::platform::FoldUnit(raw);
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (!current[i]) {
                continue;
            }
            if (pattern[i].star) {
                // As ".*" in the expression: any unit but a line break.
                if (raw != u'\n' && raw != u'\r' && raw != u'\u2028' && raw != u'\u2029') {
                    // A star stays where it is to take more units; close then adds the position
                    // behind it.
                    next[i] = 1;
                    any = true;
                }
            } else if (pattern[i].unit == unit) {
                next[i + 1] = 1;
                any = true;
            }
        }
        // With no position left, no later unit can bring one back.
        if (!any) {
            return false;
        }
        close(next);
        current.swap(next);
    }
    return current[pattern.size()] != 0;
}

int StdStringMatcherWildCard::Match(const std::u16string& text) const
{
    // Agrees with the empty expression, which matches only the empty text as a whole.
    if (m_patterns.empty()) {
        return text.empty() ? 0 : 1;
    }
    for (const Pattern& pattern : m_patterns) {
        if (MatchPattern(pattern, text)) {
            return 0;
        }
    }
    return 1;
}

std::unique_ptr<StdStringMatcher> MakeMatcher(const char16_t* pattern, bool simple)
{
    if (pattern == nullptr) {
        return nullptr;
    }
    if (simple) {
        // Mode 2 without case: the text has to end with the pattern, so an empty pattern accepts
        // everything.
        return std::make_unique<StdStringMatcherSimple>(pattern, false, 2);
    }
    return std::make_unique<StdStringMatcherWildCard>(pattern);
}

}  // namespace Halvorne::WyxDesktopSDK
