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
// The record routines of the log report each type at the start of its
// reading (NoteAppearance) and each object made for a pointer (NoteCreated,
// NoteCompleted), so that an object whose reading fails, inside its record or
// in the end tag after it, is destroyed whole. Only the event log uses it.
#pragma once

#include <cstdint>
#include <istream>
#include <vector>

#include <boost/archive/xml_wiarchive.hpp>

#include "zel/eventlog/internal/LogClassRegistry.h"

namespace Zel::internal {

class LogIArchive : public boost::archive::xml_wiarchive_impl<LogIArchive> {
public:
    explicit LogIArchive(std::wistream& stream);
    ~LogIArchive() override;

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
