#include "zel/eventlog/internal/LogIArchive.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_xml_iarchive.ipp>
#include <boost/archive/impl/xml_wiarchive_impl.ipp>
#include <boost/archive/detail/utf8_codecvt_facet.hpp>

namespace boost::archive {
template class detail::archive_serializer_map<Zel::internal::LogIArchive>;
template class basic_xml_iarchive<Zel::internal::LogIArchive>;
template class xml_wiarchive_impl<Zel::internal::LogIArchive>;
}  // namespace boost::archive

namespace Zel::internal {
namespace {

using boost::archive::archive_exception;

[[noreturn]] void Fail(archive_exception::exception_code code)
{
    throw archive_exception(code);
}

[[noreturn]] void FailParsing()
{
    throw boost::archive::xml_archive_exception(boost::archive::xml_archive_exception::xml_archive_parsing_error);
}

bool IsMarkup(std::wstreambuf::int_type c) { return c == L'<' || c == L'>'; }

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

MarkupRunBound::int_type MarkupRunBound::underflow()
{
    return m_run >= kMaxMarkupRun ? traits_type::eof() : m_source->sgetc();
}

MarkupRunBound::int_type MarkupRunBound::uflow()
{
    if (m_run >= kMaxMarkupRun) {
        return traits_type::eof();
    }
    const int_type c = m_source->sbumpc();
    m_run = IsMarkup(c) ? 0 : m_run + 1;
    return c;
}

MarkupRunBound::int_type MarkupRunBound::pbackfail(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return m_source->sungetc();
    }
    return m_source->sputbackc(traits_type::to_char_type(c));
}

// The caller's stream decodes the file's UTF-8, as the library's archive
// would have made it do; this one only passes the characters on, with the
// caller's locale for the numbers.
LogInputStream::LogInputStream(std::wistream& source) : bound(source.rdbuf()), stream(&bound)
{
    source.imbue(std::locale(source.getloc(), new boost::archive::detail::utf8_codecvt_facet));
    stream.imbue(source.getloc());
    if (!source || source.rdbuf() == nullptr) {
        stream.setstate(std::ios_base::badbit);
    }
}

// Without the archive's own header handling: its destructor would read on
// to the end tag, and throw from there at the end of a log cut short.
LogIArchive::LogIArchive(std::wistream& stream)
    : LogInputStream(stream),
      boost::archive::xml_wiarchive_impl<LogIArchive>(LogInputStream::stream, boost::archive::no_header)
{
    std::fill(std::begin(m_numberOf), std::end(m_numberOf), int16_t{-1});
    init();
}

LogIArchive::~LogIArchive() = default;

LogType LogIArchive::ExpectPointerTo(LogType base)
{
    const LogType before = m_expected;
    m_expected = base;
    return before;
}

// Read only for pointers: a base part or member gets its number from the
// order of appearance, whatever its attribute says.
void LogIArchive::load_override(boost::archive::class_id_type& t)
{
    xml_wiarchive_impl<LogIArchive>::load_override(t);
    const int32_t number = t;
    const auto next = static_cast<int32_t>(m_classOfNumber.size());
    m_pendingNumber = -1;
    if (number == -1) {
        return;
    }
    if (number < -1 || number > next) {
        Fail(archive_exception::input_stream_error);
    }
    if (number == next) {
        m_pendingNumber = number;   // the archive reads the class name next
        return;
    }
    const LogTypeInfo& info = LogTypeOf(m_classOfNumber[number]);
    if (!info.created || !LogTypeDerivesFrom(info.index, m_expected)) {
        Fail(archive_exception::unregistered_class);
    }
}

void LogIArchive::load_override(boost::archive::class_name_type& t)
{
    const std::wstring& name = gimpl->rv.class_name;
    if (name.size() > BOOST_SERIALIZATION_MAX_KEY_SIZE - 1) {
        Fail(archive_exception::invalid_class_name);
    }
    if (m_pendingNumber < 0) {
        Fail(archive_exception::input_stream_error);
    }
    std::string key;
    key.reserve(name.size());
    for (wchar_t c : name) {
        if (c <= 0 || c > 0x7F) {
            Fail(archive_exception::unregistered_class);   // no key is outside ASCII
        }
        key.push_back(static_cast<char>(c));
    }
    const LogTypeInfo* info = FindLogClassByKey(key);
    if (info == nullptr || !info->created || !LogTypeDerivesFrom(info->index, m_expected)) {
        Fail(archive_exception::unregistered_class);
    }
    // A class that already has its number is named by it, never anew.
    if (m_numberOf[info->index] >= 0) {
        Fail(archive_exception::input_stream_error);
    }
    NoteAppearance(info->index);
    m_pendingNumber = -1;
    std::memcpy(static_cast<char*>(t), key.c_str(), key.size() + 1);
}

// Nothing in a log is tracked; a tracked object would let a pointer refer to
// any object read before it.
void LogIArchive::load_override(boost::archive::tracking_type& t)
{
    xml_wiarchive_impl<LogIArchive>::load_override(t);
    if (t) {
        Fail(archive_exception::input_stream_error);
    }
}

void LogIArchive::load_start(const char* name)
{
    xml_wiarchive_impl<LogIArchive>::load_start(name);
    if (name != nullptr) {
        ++m_depth;
    }
}

std::string LogIArchive::LoadText(const char* name, TextForm form)
{
    load_start(name);
    std::string text;
    ReadText(text, form);
    load_end(name);
    return text;
}

// The library's grammar for the content of an element: characters up to the
// next "<", with the five entities and character references; the "<" stays
// for the end tag. Read straight from the caller's stream buffer: a text has
// no bound but the file's.
void LogIArchive::ReadText(std::string& text, TextForm form)
{
    if (LogInputStream::stream.fail()) {
        FailParsing();
    }
    std::wstreambuf& in = *bound.Source();
    for (;;) {
        const auto c = in.sgetc();
        if (std::wstreambuf::traits_type::eq_int_type(c, std::wstreambuf::traits_type::eof())) {
            FailParsing();
        }
        if (c == L'<') {
            break;
        }
        in.sbumpc();
        const char32_t code = c == L'&' ? ReadReference(in) : static_cast<char32_t>(c);
        if (form == TextForm::kBytes) {
            if (code > 0xFF) {
                Fail(archive_exception::input_stream_error);   // never a widened byte
            }
            text.push_back(static_cast<char>(code));
        } else {
            if (code > 0x10FFFF) {
                Fail(archive_exception::input_stream_error);
            }
            AppendUtf8(text, code);
        }
    }
    bound.Restart();
}

// After the "&": one of the five entities, or a character in decimal or
// hexadecimal, up to the ";".
char32_t LogIArchive::ReadReference(std::wstreambuf& in)
{
    std::wstring name;
    for (;;) {
        const auto c = in.sbumpc();
        if (c == L';') {
            break;
        }
        // No reference is longer than a character in decimal digits.
        if (std::wstreambuf::traits_type::eq_int_type(c, std::wstreambuf::traits_type::eof()) || c == L'<' ||
            name.size() > 12) {
            FailParsing();
        }
        name.push_back(static_cast<wchar_t>(c));
    }
    static constexpr struct {
        const wchar_t* name;
        char32_t code;
    } kEntities[] = {{L"lt", U'<'}, {L"gt", U'>'}, {L"amp", U'&'}, {L"quot", U'"'}, {L"apos", U'\''}};
    for (const auto& entity : kEntities) {
        if (name == entity.name) {
            return entity.code;
        }
    }
    const bool hex = name.size() > 2 && name[0] == L'#' && name[1] == L'x';
    const size_t first = hex ? 2 : 1;
    if (name.size() <= first || name[0] != L'#') {
        FailParsing();
    }
    uint64_t code = 0;
    for (size_t i = first; i < name.size(); ++i) {
        const wchar_t d = name[i];
        unsigned digit = 0;
        if (d >= L'0' && d <= L'9') {
            digit = static_cast<unsigned>(d - L'0');
        } else if (hex && d >= L'a' && d <= L'f') {
            digit = static_cast<unsigned>(d - L'a' + 10);
        } else if (hex && d >= L'A' && d <= L'F') {
            digit = static_cast<unsigned>(d - L'A' + 10);
        } else {
            FailParsing();
        }
        code = code * (hex ? 16 : 10) + digit;
        if (code > 0xFFFFFFFF) {
            FailParsing();
        }
    }
    return static_cast<char32_t>(code);
}

// As the library's own, the name of the outermost element is not checked.
void LogIArchive::load_end(const char* name)
{
    if (name == nullptr) {
        return;
    }
    if (!gimpl->parse_end_tag(get_is())) {
        Fail(archive_exception::input_stream_error);
    }
    if (--m_depth == 0) {
        return;
    }
    const std::wstring& found = gimpl->rv.object_name;
    if (!std::equal(found.begin(), found.end(), name, name + std::strlen(name))) {
        throw boost::archive::xml_archive_exception(boost::archive::xml_archive_exception::xml_archive_tag_mismatch, name);
    }
}

}  // namespace Zel::internal
