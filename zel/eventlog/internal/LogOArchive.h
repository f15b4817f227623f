// The archive that writes event logs: the wide-character XML output archive,
// with its text output collected and handed to the stream in runs.
//
// The archive library puts every character through the stream on its own,
// writes each element name through a multibyte conversion that builds a
// conversion facet twice per name, and checks each name character by
// character. Names and keys of a log are the log's own ASCII constants and
// its texts are wide already, so this archive escapes into a buffer and
// writes the buffer out before each number (which the library writes
// straight to the stream) and at the end of each record. What it writes is
// the same to the byte. Only the event log uses it.
#pragma once

#include <ostream>
#include <string>

#include <boost/archive/xml_woarchive.hpp>

namespace Zel::internal {

class LogOArchive : public boost::archive::xml_woarchive_impl<LogOArchive> {
public:
    LogOArchive(std::wostream& stream, unsigned int flags);
    ~LogOArchive() override;

    // Writes the element `name` holding a text, as a wide string is written,
    // with the text's characters produced by `emit` straight into the
    // archive's buffer, escaped on the way (AppendEscaped): one pass from
    // the source text to the bytes of the record.
    template <class Emit>
    void SaveText(const char* name, Emit emit)
    {
        save_start(name);
        end_preamble();
        emit(m_buffer);
        save_end(name);
    }

    // As the archive library escapes the texts of its elements and
    // attributes.
    static void AppendEscaped(std::wstring& out, wchar_t c)
    {
        switch (c) {
        case L'<': out.append(L"&lt;", 4); break;
        case L'>': out.append(L"&gt;", 4); break;
        case L'&': out.append(L"&amp;", 5); break;
        case L'"': out.append(L"&quot;", 6); break;
        case L'\'': out.append(L"&apos;", 6); break;
        default: out.push_back(c);
        }
    }

protected:
    friend class boost::archive::detail::interface_oarchive<LogOArchive>;
    friend class boost::archive::basic_xml_oarchive<LogOArchive>;
    friend class boost::archive::save_access;

    // Numbers and whatever else the library writes straight to the stream.
    template <class T>
    void save(const T& value)
    {
        Flush();
        boost::archive::xml_woarchive_impl<LogOArchive>::save(value);
    }
    void save(const char* text);
    void save(const std::wstring& text);

    void put(wchar_t c) { m_buffer.push_back(c); }
    void put(const char* text);

    void save_start(const char* name);
    void save_end(const char* name);
    void end_preamble();

private:
    void Indent();
    void Flush();   // writes the buffer as one run

    std::wstring m_buffer;
    unsigned m_depth = 0;            // elements begun and not yet ended
    bool m_pendingPreamble = false;  // a start tag still open for attributes
    bool m_indentNext = false;       // the next end tag goes on a line of its own
};

}  // namespace Zel::internal
