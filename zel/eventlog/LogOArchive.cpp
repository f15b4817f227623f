#include "zel/eventlog/internal/LogOArchive.h"

#include <array>
#include <cstring>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_xml_oarchive.ipp>
#include <boost/archive/impl/xml_woarchive_impl.ipp>

namespace boost::archive {
template class detail::archive_serializer_map<Zel::internal::LogOArchive>;
template class basic_xml_oarchive<Zel::internal::LogOArchive>;
template class xml_woarchive_impl<Zel::internal::LogOArchive>;
}  // namespace boost::archive

namespace Zel::internal {

LogOArchive::LogOArchive(std::wostream& stream, unsigned int flags)
    : boost::archive::xml_woarchive_impl<LogOArchive>(stream, flags)
{
}

LogOArchive::~LogOArchive() = default;

void LogOArchive::Flush()
{
    // Straight to the stream's buffer: a sentry per run costs more than the
    // run itself. A short write fails the stream as the stream would.
    const auto size = static_cast<std::streamsize>(m_buffer.size());
    if (os.fail() || os.rdbuf()->sputn(m_buffer.data(), size) != size) {
        os.setstate(std::ios_base::badbit);
        boost::serialization::throw_exception(
            boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error));
    }
    m_buffer.clear();
}

namespace {

// The bytes that a name or key cannot take as they are: markup characters
// and everything outside ASCII.
constexpr auto kNotPlain = [] {
    std::array<bool, 256> table{};
    for (int c = 0x80; c < 0x100; ++c) {
        table[static_cast<size_t>(c)] = true;
    }
    for (unsigned char c : {'<', '>', '&', '"', '\''}) {
        table[c] = true;
    }
    return table;
}();

// Appends `text`, widened; false, with nothing appended, when it holds a
// byte that is not plain.
bool AppendPlain(std::wstring& out, const char* text)
{
    const size_t length = std::strlen(text);
    const size_t at = out.size();
    out.resize(at + length);
    wchar_t* to = out.data() + at;
    bool notPlain = false;
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        to[i] = static_cast<wchar_t>(c);
        notPlain |= kNotPlain[c];
    }
    if (notPlain) {
        out.resize(at);
    }
    return !notPlain;
}

}  // namespace

// A byte outside ASCII would be a multibyte character: the library's own
// conversion then decides. Names and keys are plain ASCII, and go in whole.
void LogOArchive::save(const char* text)
{
    if (AppendPlain(m_buffer, text)) {
        return;
    }
    for (const char* p = text; *p != '\0'; ++p) {
        if (static_cast<unsigned char>(*p) > 0x7F) {
            Flush();
            xml_woarchive_impl<LogOArchive>::save(text);
            return;
        }
    }
    for (const char* p = text; *p != '\0'; ++p) {
        AppendEscaped(m_buffer, static_cast<wchar_t>(*p));
    }
}

void LogOArchive::save(const std::wstring& text)
{
    for (wchar_t c : text) {
        AppendEscaped(m_buffer, c);
    }
}

void LogOArchive::put(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        m_buffer.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    }
}

// The layout of the library's own archive: each element on a line of its
// own, indented by one tab per level; an element that holds only a value
// keeps it on its line; a record ends with a line break.
void LogOArchive::Indent()
{
    m_buffer.append(m_depth, L'\t');
}

void LogOArchive::save_start(const char* name)
{
    if (name == nullptr) {
        return;
    }
    end_preamble();
    if (m_depth > 0) {
        m_buffer.push_back(L'\n');
        Indent();
    }
    ++m_depth;
    m_buffer.push_back(L'<');
    save(name);
    m_pendingPreamble = true;
    m_indentNext = false;
}

void LogOArchive::save_end(const char* name)
{
    if (name == nullptr) {
        return;
    }
    end_preamble();
    --m_depth;
    if (m_indentNext) {
        m_buffer.push_back(L'\n');
        Indent();
    }
    m_indentNext = true;
    m_buffer.append(L"</");
    save(name);
    m_buffer.push_back(L'>');
    if (m_depth == 0) {
        m_buffer.push_back(L'\n');
        Flush();
    }
}

// Also run before every value the library writes.
void LogOArchive::end_preamble()
{
    if (m_pendingPreamble) {
        m_buffer.push_back(L'>');
        m_pendingPreamble = false;
    }
}

}  // namespace Zel::internal
