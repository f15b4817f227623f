// The archive that reads event logs: the wide-character XML input archive,
// checking what a log says before the archive acts on it.
//
// The archive library trusts its input: a class number out of sequence, a key
// of a class that cannot be created or a tracked object in a log would make it
// index past its tables or read through a null serializer. This archive
// keeps its own list of the class numbers the log has given so far, in the
// order in which the archive gives them, and stops the reading with an
// archive error (boost::archive::archive_exception) at the first class number,
// class name or tracking level that does not fit. It also compares end tags
// itself: the library's comparison reads past the expected name when the
// tag in the log is longer.
//
//   LogIArchive archive(stream);                 // reads and checks the header
//   Event* event = nullptr;
//   archive.ExpectPointerTo(kLogType_Event);     // what the next pointer must be
//   archive >> boost::serialization::make_nvp("e", event);
//
// The archive library's grammar gathers all it reads up to the next markup
// character before it parses it, so a header or tag that never ends would
// take memory without bound; and its texts pass through several wide copies.
// This archive reads through a stream that ends any stretch of more than
// kMaxMarkupRun characters without a "<" or ">" (no header line or tag of a
// log comes near it), and reads the texts of elements itself (LoadText),
// into their UTF-8 form, so that a text costs at most a small multiple of
// its size in the file.
//
// The record routines of the log report each type at the start of its
// reading (NoteAppearance) and each object made for a pointer (NoteCreated,
// NoteCompleted), so that an object whose reading fails, inside its record or
// in the end tag after it, is destroyed whole. Only the event log uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include <boost/archive/xml_wiarchive.hpp>

#include "zel/eventlog/internal/LogClassRegistry.h"

namespace Zel::internal {

// Passes the characters of another stream buffer through, one at a time,
// and ends the data after a stretch of kMaxMarkupRun characters without a
// markup character, unless the reader has lifted the bound.
class MarkupRunBound : public std::wstreambuf {
public:
    static constexpr size_t kMaxMarkupRun = 64 * 1024;

    explicit MarkupRunBound(std::wstreambuf* source) : m_source(source) {}

    std::wstreambuf* Source() const { return m_source; }
    void Restart() { m_run = 0; }

protected:
    int_type underflow() override;
    int_type uflow() override;
    int_type pbackfail(int_type c) override;

private:
    std::wstreambuf* m_source;
    size_t m_run = 0;   // characters since the last markup character
};

// The stream the archive library reads, over the caller's; made before the
// library's archive, which keeps a reference to it.
struct LogInputStream {
    explicit LogInputStream(std::wistream& source);

    MarkupRunBound bound;
    std::wistream stream;
};

class LogIArchive : private LogInputStream, public boost::archive::xml_wiarchive_impl<LogIArchive> {
public:
    explicit LogIArchive(std::wistream& stream);
    ~LogIArchive() override;

    // How the characters of a text become its bytes.
    enum class TextForm {
        kBytes,   // each character one byte (a UTF8String's bytes, widened)
        kUtf8,    // each character its UTF-8 sequence; a surrogate, which
                  // logs of earlier versions hold one by one, its own
    };

    // Reads the element `name` that holds a text, as the archive would read
    // a wide string, and answers the text's bytes in `form`.
    std::string LoadText(const char* name, TextForm form);

    // The class that the next pointer read must derive from; answers the one
    // expected before, to be restored when that pointer has been read.
    LogType ExpectPointerTo(LogType base);

    // `type` has begun to be read: at its first appearance it takes the next
    // class number, as the archive gives it.
    void NoteAppearance(LogType type)
    {
        if (m_numberOf[type] < 0) {
            m_numberOf[type] = static_cast<int16_t>(m_classOfNumber.size());
            m_classOfNumber.push_back(type);
        }
    }

    // An object of `type` was just made at `address` for a pointer being read.
    void NoteCreated(void* address, LogType type)
    {
        m_created = address;
        m_createdType = type;
        m_completed = nullptr;
    }

    // The object made last for a pointer has been read whole; if what follows
    // it fails, the reader of the pointer deletes it (TakeCompleted).
    void NoteCompleted(const void* address) { m_completed = address; }
    bool TakeCompleted(const void* address)
    {
        const bool completed = address != nullptr && address == m_completed;
        m_completed = nullptr;
        return completed;
    }

    // True, once, when the object at `address` of `type` is the one last made
    // for a pointer: its record routine then owns its destruction on failure.
    bool TakeCreated(const void* address, LogType type)
    {
        if (m_created != address || m_createdType != type) {
            return false;
        }
        m_created = nullptr;
        m_createdType = kLogType_None;
        return true;
    }

protected:
    friend class boost::archive::detail::interface_iarchive<LogIArchive>;
    friend class boost::archive::basic_xml_iarchive<LogIArchive>;
    friend class boost::archive::load_access;
    friend class boost::archive::detail::common_iarchive<LogIArchive>;

    template <class T>
    void load_override(T& t)
    {
        boost::archive::xml_wiarchive_impl<LogIArchive>::load_override(t);
    }
    void load_override(boost::archive::class_id_type& t);
    void load_override(boost::archive::class_name_type& t);
    void load_override(boost::archive::tracking_type& t);
    void load_start(const char* name);
    void load_end(const char* name);

private:
    void ReadText(std::string& text, TextForm form);
    char32_t ReadReference(std::wstreambuf& in);

    unsigned m_depth = 0;   // of the elements begun and not yet ended
    std::vector<LogType> m_classOfNumber;
    int16_t m_numberOf[kLogTypeCount];
    LogType m_expected = kLogType_Event;
    int32_t m_pendingNumber = -1;   // a new class number whose name is to come
    void* m_created = nullptr;
    LogType m_createdType = kLogType_None;
    const void* m_completed = nullptr;
};

}  // namespace Zel::internal
