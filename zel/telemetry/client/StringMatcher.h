// Matchers of UTF-16 names: plain text with a position rule, a regular
// expression, or a wildcard list turned into one. The client's folder walk
// filters entry names with a pair of them.
//
//   auto xml = MakeMatcher(u"*.xml", false);      // wildcard list
//   xml->Match(u"Report.XML");                    // 0: matches
//   xml->Match(u"Report.xml.bak");                // non-zero: the whole name must match
//
//   StdStringMatcherSimple tail(u".log", false, 2);   // ends with, any case
//   tail.Match(u"trace.LOG");                          // 0
//
// Match answers 0 for a match and non-zero otherwise. A matcher is not
// changed by matching, so one matcher may serve several threads at once; the
// setters are for the thread that owns it. Matchers never throw: a pattern
// that is no valid expression matches nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "zel/core/Export.h"

namespace Halvorne::WyxDesktopSDK {

class ZEL_API StdStringMatcher {
public:
    virtual int Match(const std::u16string& text) const = 0;
    virtual ~StdStringMatcher();
};

// Plain text. Modes: 0 the whole text, 1 starts with, 2 ends with, 3
// contains. Without case sensitivity the letters A to Z are folded to lower
// case on both sides (the whole-text mode compares without regard to case
// through the system's comparison of names).
class ZEL_API StdStringMatcherSimple : public StdStringMatcher {
public:
    StdStringMatcherSimple(const char16_t* pattern, bool caseSensitive, uint32_t mode);

    // Mode 0: -1, 0 or 1 as the pattern sorts before, equal to or after the
    // text; modes 1 to 3: 0 or -1; any other mode: -1.
    int Match(const std::u16string& text) const override;

    void SetCaseSensitive(bool caseSensitive);
    void SetMode(uint32_t mode);

private:
    std::u16string m_pattern;
    std::u16string m_folded;
    bool m_caseSensitive;
    uint32_t m_mode;
};

// An ECMAScript expression, matched without regard to case. The text is
// taken unit by unit, so positions and lengths are UTF-16 code units.
class ZEL_API StdStringMatcherRegEx : public StdStringMatcher {
public:
    explicit StdStringMatcherRegEx(const char16_t* pattern);
    ~StdStringMatcherRegEx() override;

    // 0 when the whole text matches, 1 otherwise.
    int Match(const std::u16string& text) const override;
    int Match(const std::string& text) const;

    // Searches from *position (0 when position is null) for the first match.
    // A position that is negative or not below the text's length answers -1
    // and is left as it is. Otherwise *position receives the match's length
    // (-1 when there is none) and the answer is the match's offset from where
    // the search began, or -1 for no match or an empty one.
    int32_t Search(const std::u16string& text, int32_t* position) const;
    int32_t Search(const std::string& text, int32_t* position) const;

protected:
    StdStringMatcherRegEx();
    // Compiles the expression in place of the current one.
    void Compile(const std::u16string& expression);

private:
    const std::regex* Narrow() const;

    std::u16string m_expression;
    std::wregex m_regex;
    bool m_valid = false;
    // The expression for 8-bit text, compiled when first asked for.
    mutable std::mutex m_narrowMutex;
    mutable bool m_narrowMade = false;
    mutable std::unique_ptr<std::regex> m_narrow;
};

// A wildcard list: patterns separated by ';'. A '*' stands for any run of
// units but line terminators (CR, LF, U+2028, U+2029), as ".*" does in an
// expression; a '?' makes the unit before it optional; every other unit
// stands for itself. The name must match one pattern as a whole. A '?' at
// the start of a pattern stands for itself; one following '*' or '?' adds
// nothing.
class ZEL_API StdStringMatcherWildCard : public StdStringMatcherRegEx {
public:
    explicit StdStringMatcherWildCard(const char16_t* wildcards);
    ~StdStringMatcherWildCard() override;

    // Matched directly, without the expression engine: 0 or 1.
    int Match(const std::u16string& text) const override;
    using StdStringMatcherRegEx::Match;

    void SetPattern(const char16_t* wildcards);

    // The expression a wildcard list stands for: each pattern in parentheses,
    // joined by '|'; the empty expression for a null or empty list.
    static std::u16string ToExpression(const char16_t* wildcards);

private:
    struct Item {
        char16_t unit;   // folded; 0 with star
        bool star;
        bool optional;
    };
    using Pattern = std::vector<Item>;
    static std::vector<Pattern> Parse(const char16_t* wildcards);
    static bool MatchPattern(const Pattern& pattern, const std::u16string& text);

    std::vector<Pattern> m_patterns;
};

// A new matcher for the pattern, null for a null pattern: with simple set, a
// case-insensitive "ends with" matcher, otherwise a wildcard list.
ZEL_API std::unique_ptr<StdStringMatcher> MakeMatcher(const char16_t* pattern, bool simple);

}  // namespace Halvorne::WyxDesktopSDK
