// The archive that writes event logs: the wide-character XML output archive,
// with its text output done in runs instead of character by character.
//
// The archive library writes each element name through a multibyte
// conversion that builds a conversion facet twice per name, and puts every
// character through the stream on its own. Names and keys of a log are ASCII
// and its texts are wide already, so this archive escapes into a buffer and
// hands the stream one run per name or text. What it writes is the same to
// the byte. Only the event log uses it.
#pragma once

#include <ostream>
#include <string>

#include <boost/archive/xml_woarchive.hpp>

namespace Zel::internal {

class LogOArchive : public boost::archive::xml_woarchive_impl<LogOArchive> {
public:
    LogOArchive(std::wostream& stream, unsigned int flags);
    ~LogOArchive() override;

protected:
    friend class boost::archive::detail::interface_oarchive<LogOArchive>;
    friend class boost::archive::basic_xml_oarchive<LogOArchive>;
    friend class boost::archive::save_access;

    using boost::archive::xml_woarchive_impl<LogOArchive>::save;
    void save(const char* text);
    void save(const std::wstring& text);

    void put(wchar_t c);
    void put(const char* text);

private:
    void Flush();   // writes the buffer as one run
    std::wstring m_buffer;
};

}  // namespace Zel::internal
