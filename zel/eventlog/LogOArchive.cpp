#include "zel/eventlog/LogOArchive.h"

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
namespace {

// As the archive library escapes the texts of its elements and attributes.
template <class Unit>
void AppendEscaped(std::wstring& out, Unit c)
{
    switch (c) {
    case Unit('<'): out += L"&lt;"; break;
    case Unit('>'): out += L"&gt;"; break;
    case Unit('&'): out += L"&amp;"; break;
    case Unit('"'): out += L"&quot;"; break;
    case Unit('\''): out += L"&apos;"; break;
    default: out.push_back(static_cast<wchar_t>(c));
    }
}

}  // namespace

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

// A byte outside ASCII would be a multibyte character: the library's own
// conversion then decides.
void LogOArchive::save(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        if (static_cast<unsigned char>(*p) > 0x7F) {
            xml_woarchive_impl<LogOArchive>::save(text);
            return;
        }
    }
    for (const char* p = text; *p != '\0'; ++p) {
        AppendEscaped(m_buffer, *p);
    }
    Flush();
}

void LogOArchive::save(const std::wstring& text)
{
    m_buffer.reserve(text.size());
    for (wchar_t c : text) {
        AppendEscaped(m_buffer, c);
    }
    Flush();
}

void LogOArchive::put(wchar_t c)
{
    m_buffer.push_back(c);
    Flush();
}

void LogOArchive::put(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        m_buffer.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    }
    Flush();
}

}  // namespace Zel::internal
