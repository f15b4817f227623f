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

}  // namespace

// Without the archive's own header handling: its destructor would read on
// to the end tag, and throw from there at the end of a log cut short.
LogIArchive::LogIArchive(std::wistream& stream)
    : boost::archive::xml_wiarchive_impl<LogIArchive>(stream, boost::archive::no_header)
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
