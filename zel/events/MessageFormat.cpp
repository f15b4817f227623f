#include "zel/events/internal/MessageFormat.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include <boost/format.hpp>
#include <boost/throw_exception.hpp>

namespace Zel::internal {

namespace {

// An upper bound of the length of an int written by a stream, with grouping.
constexpr size_t kIntegerLength = 32;

// Outputs up to this size are never refused, whatever they repeat.
constexpr size_t kMinOutputLimit = size_t{1} << 20;

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// One directive of a text as Boost.Format reads it.
struct Directive {
    std::optional<size_t> position;   // 0-based, for "%N%" and "%N$..."
    size_t width = 0;
    bool tabulation = false;          // "%t", "%Tc": pads, takes no argument
    bool ignored = false;             // "%n": takes no argument
};

// Walks the directives of a text with the grammar of Boost.Format's parser
// (boost/format/parsing.hpp), reading every number the parser would read.
// Boost.Format accumulates those numbers in an int without a check, and its
// widths pad without a limit; here each number is bounded before the parser
// ever sees it. Every form the parser refuses is refused here too, as
// bad_format_string, so that the walk never has to guess where the parser
// would carry on.
class DirectiveScanner {
public:
    explicit DirectiveScanner(std::wstring_view text) : m_text(text) {}

    // The next directive, or nothing at the end of the text; "%%" is text.
    std::optional<Directive> Next()
    {
        for (;;) {
            const size_t mark = m_text.find(L'%', m_pos);
            if (mark == std::wstring_view::npos)
                return std::nullopt;
            m_pos = mark + 1;
            if (m_pos < m_text.size() && m_text[m_pos] == L'%') {
                ++m_pos;
                continue;
            }
            Directive directive;
            Parse(directive);
            if (directive.width > kMaxFieldWidth)
                Refuse();
            return directive;
        }
    }

private:
    [[noreturn]] void Refuse() const
    {
        boost::throw_exception(boost::io::bad_format_string(m_pos, m_text.size()));
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }
    wchar_t Current() const { return m_text[m_pos]; }

    // Saturates instead of overflowing: a long number only has to compare
    // above every bound.
    size_t ReadNumber()
    {
        size_t value = 0;
        for (; !AtEnd() && IsDigit(Current()); ++m_pos) {
            if (value <= kMaxFieldWidth * 10)
                value = value * 10 + static_cast<size_t>(Current() - L'0');
        }
        return value;
    }

    void Parse(Directive& directive)
    {
        if (AtEnd())
            Refuse();   // a trailing '%'
        const bool brackets = Current() == L'|';
        if (brackets && (++m_pos, AtEnd()))
            Refuse();

        bool widthRead = false;
        if (Current() != L'0' && IsDigit(Current())) {
            const size_t number = ReadNumber();
            if (AtEnd())
                Refuse();
            if (Current() == L'%') {
                ++m_pos;
                if (brackets)
                    Refuse();
                directive.position = number - 1;
                return;
            }
            if (Current() == L'$') {
                ++m_pos;
                directive.position = number - 1;
            } else {
                directive.width = number;
                widthRead = true;
            }
        }
        if (!widthRead) {
            ParseFlags();
            if (AtEnd())
                Refuse();
            if (Current() == L'*')
                ++m_pos;
            else if (IsDigit(Current()))
                directive.width = ReadNumber();
        }
        ParsePrecision();
        ParseModifiers();
        if (brackets && Current() == L'|') {
            ++m_pos;
            return;
        }
        ParseConversion(directive);
        if (brackets) {
            if (AtEnd() || Current() != L'|')
                Refuse();
            ++m_pos;
        }
    }

    void ParseFlags()
    {
        static constexpr std::wstring_view kFlags = L"'-=_ +0#";
        while (!AtEnd() && kFlags.find(Current()) != std::wstring_view::npos)
            ++m_pos;
    }

    void ParsePrecision()
    {
        if (AtEnd())
            Refuse();
        if (Current() != L'.')
            return;
        ++m_pos;
        if (AtEnd())
            return;
        if (Current() == L'*')
            ++m_pos;
        else if (IsDigit(Current()) && ReadNumber() > kMaxFieldWidth)
            Refuse();
    }

    // Length modifiers, which Boost.Format skips ("hh", "ll", "I64", ...).
    void ParseModifiers()
    {
        wchar_t size = 0;   // state of the "I32" / "I64" forms
        for (; !AtEnd(); ++m_pos) {
            const wchar_t c = Current();
            if (c == L'h' || c == L'l' || c == L'j' || c == L'z' || c == L'L' || c == L'w')
                continue;
            if (c == L'I') {
                size = L'I';
            } else if (c == L'3' || c == L'6') {
                if (size != L'I')
                    Refuse();
                size = c;
            } else if (c == L'2' || c == L'4') {
                if (size != (c == L'2' ? L'3' : L'6'))
                    Refuse();
                size = 0;
            } else {
                if (size == L'I')
                    size = 0;
                break;
            }
        }
        if (AtEnd() || size != 0)
            Refuse();
    }

    void ParseConversion(Directive& directive)
    {
        static constexpr std::wstring_view kConversions = L"buidXxpoAaEeFfGgCcSs";
        const wchar_t c = Current();
        if (c == L'T') {
            ++m_pos;   // the fill character follows
            if (AtEnd())
                Refuse();
            directive.tabulation = true;
        } else if (c == L't') {
            directive.tabulation = true;
        } else if (c == L'n') {
            directive.ignored = true;
        } else if (kConversions.find(c) == std::wstring_view::npos) {
            Refuse();
        }
        ++m_pos;
    }

    std::wstring_view m_text;
    size_t m_pos = 0;
};

// The number of directives Boost.Format makes room for before it parses a
// text (upper_bound_from_fstring in boost/format/parsing.hpp): every '%' that
// does not open "%%", with the digits after it and one '%' that closes them.
// That count does not know the directive grammar: in "%T%%s" the fill '%' of
// the tabulation and the '%' after it read as "%%", so it counts one
// directive where the parser finds two, and the parser writes the second
// past the end of its items. A text whose directives outnumber this count is
// refused; an overcount only reserves room that goes unused.
size_t ReservedDirectives(std::wstring_view text)
{
    size_t count = 0;
    size_t pos = 0;
    while ((pos = text.find(L'%', pos)) != std::wstring_view::npos) {
        if (pos + 1 < text.size() && text[pos + 1] == L'%') {
            pos += 2;
            continue;
        }
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        if (pos < text.size() && text[pos] == L'%')
            ++pos;
        ++count;
    }
    return count;
}

size_t ArgumentLength(const MessageArgument& argument)
{
    if (const auto* text = std::get_if<std::wstring>(&argument))
        return text->size();
    return kIntegerLength;
}

// Refuses a text before Boost.Format parses it (see the header).
void CheckText(const std::wstring& text, const std::vector<MessageArgument>& arguments)
{
    size_t plain = text.size();
    for (const auto& argument : arguments)
        plain += ArgumentLength(argument);
    const size_t limit = std::max(kMinOutputLimit, 2 * plain);

    const size_t reserved = ReservedDirectives(text);
    DirectiveScanner scanner(text);
    size_t output = text.size();
    size_t sequential = 0;
    size_t stored = 0;   // directives that keep the item they are parsed into
    while (const auto directive = scanner.Next()) {
        // Every directive, "%n" too, is parsed into the item after the last
        // one kept.
        if (stored >= reserved)
            boost::throw_exception(boost::io::bad_format_string(0, text.size()));
        if (directive->ignored)
            continue;
        ++stored;
        size_t length = 0;
        if (!directive->tabulation) {
            const size_t index = directive->position ? *directive->position : sequential++;
            if (directive->position && index >= arguments.size())
                boost::throw_exception(boost::io::too_few_args(arguments.size(), index + 1));
            if (index < arguments.size())
                length = ArgumentLength(arguments[index]);
        }
        output += std::max(length, directive->width);
        if (output > limit)
            boost::throw_exception(boost::io::bad_format_string(0, text.size()));
    }
}

}  // namespace

std::recursive_mutex& MessageInsertionMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

std::wstring FormatMessageText(const std::wstring& text, const std::locale& locale,
                               const std::vector<MessageArgument>& arguments)
{
    CheckText(text, arguments);

    boost::wformat format(text, locale);
    // A text may leave arguments out; every other misfit is the caller's to see.
    format.exceptions(static_cast<unsigned char>(boost::io::all_error_bits & ~boost::io::too_many_args_bit));
    for (const auto& argument : arguments) {
        try {
            std::lock_guard lock(MessageInsertionMutex());
            std::visit([&format](const auto& value) { format % value; }, argument);
        } catch (const std::exception&) {
            // The argument is dropped; the text goes on with the next one.
        }
    }
    return format.str();
}

}  // namespace Zel::internal
