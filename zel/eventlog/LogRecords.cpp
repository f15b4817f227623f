// The record routines of the event log and the registrations that bind them
// to the two archive kinds: the output archive of LogOArchive.h and the
// checked input archive of LogIArchive.h.
//
// Everything the archive library instantiates for the classes of a log lives
// in this one file, so that the class traits below (versions, tracking, keys)
// are the same wherever a record is written or read.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>
#include <boost/serialization/void_cast.hpp>

#include "zel/core/Time.h"
#include "zel/core/internal/UTF8Sequence.h"
#include "zel/eventlog/internal/LogClassRegistry.h"
#include "zel/eventlog/internal/LogIArchive.h"
#include "zel/eventlog/internal/LogOArchive.h"
#include "zel/eventlog/internal/LogRecordStream.h"
#include "zel/eventlog/internal/LogValueTypes.h"
#include "zel/events/internal/EventRecords.h"
#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/internal/WorkdataRecords.h"

// Class traits: the version of each class, tracking never, and the key.
#define ZEL_LOG_KEY_true(Class) BOOST_CLASS_EXPORT_KEY2(Zel::Class, #Class)
#define ZEL_LOG_KEY_false(Class)
#define ZEL_LOG_CLASS(Class, Base, Version, Created, Keyed) \
    BOOST_CLASS_VERSION(Zel::Class, Version)                \
    BOOST_CLASS_TRACKING(Zel::Class, boost::serialization::track_never) ZEL_LOG_KEY_##Keyed(Class)
#include "zel/eventlog/internal/LogClassList.def"
#undef ZEL_LOG_KEY_true
#undef ZEL_LOG_KEY_false

// Only its items are written. It keeps the default tracking, with which the
// archives still give it a class number, never written.
BOOST_CLASS_IMPLEMENTATION(Zel::internal::CountSequence, boost::serialization::object_serializable)

namespace Zel::internal {
namespace {

using OArchive = LogOArchive;
using IArchive = LogIArchive;
using boost::archive::archive_exception;
using boost::serialization::make_nvp;
using Lock = std::lock_guard<boost::mutex>;

struct NoBase {};

// The table entry of each type, at compile time.
template <class T>
struct LogTypeOfType;
#define ZEL_LOG_CLASS(Class, Base, Version, Created, Keyed)                               \
    template <>                                                                           \
    struct LogTypeOfType<Class> {                                                         \
        static constexpr LogType value = kLogType_##Class;                                \
        static constexpr unsigned version = Version;                                      \
        static constexpr bool created = Created;                                          \
        using base = Base;                                                                \
    };
#include "zel/eventlog/internal/LogClassList.def"
#define ZEL_LOG_VALUE(Type, Entry)                         \
    template <>                                            \
    struct LogTypeOfType<Type> {                           \
        static constexpr LogType value = Entry;            \
        static constexpr unsigned version = 0;             \
        static constexpr bool created = false;             \
        using base = NoBase;                               \
    };
ZEL_LOG_VALUE(Time, kLogType_Time)
ZEL_LOG_VALUE(UTF8String, kLogType_UTF8String)
ZEL_LOG_VALUE(UTF16String, kLogType_UTF16String)
ZEL_LOG_VALUE(MessageSequence, kLogType_MessageSequence)
ZEL_LOG_VALUE(Text16Sequence, kLogType_Text16Sequence)
ZEL_LOG_VALUE(Text8Sequence, kLogType_Text8Sequence)
ZEL_LOG_VALUE(CountSequence, kLogType_CountSequence)
#undef ZEL_LOG_VALUE

[[noreturn]] void Fail(archive_exception::exception_code code) { throw archive_exception(code); }

// ---- values ----------------------------------------------------------------

template <class V>
void Put(OArchive& ar, const char* name, const V& value)
{
    ar << make_nvp(name, value);
}

template <class V>
V Get(IArchive& ar, const char* name)
{
    V value{};
    ar >> make_nvp(name, value);
    return value;
}

// U+FFFD as the widened bytes of its UTF-8 form.
constexpr wchar_t kReplacementBytes[] = {0xEF, 0xBF, 0xBD};

// A text of 8-bit units: each byte up to the first NUL becomes the character
// of the same code, so the archive's UTF-8 conversion stores non-ASCII bytes
// as two-byte sequences and reading gives the bytes back. What is not
// well-formed UTF-8 is written as the bytes of U+FFFD, one for each
// ill-formed sequence, so that a reader of the file as XML finds texts
// throughout.
void PutBytes(OArchive& ar, const char* name, const char* text)
{
    ar.SaveText(name, [text](std::wstring& out) {
        const auto* p = reinterpret_cast<const unsigned char*>(text);
        while (*p != 0) {
            if (*p < 0x80) {
                OArchive::AppendEscaped(out, static_cast<wchar_t>(*p++));
                continue;
            }
            const internal::UTF8Sequence sequence = internal::UTF8SequenceAt(p, std::numeric_limits<size_t>::max());
            if (sequence.valid) {
                out.append(p, p + sequence.length);
            } else {
                out.append(std::begin(kReplacementBytes), std::end(kReplacementBytes));
            }
            p += sequence.length;
        }
    });
}

UTF8String GetBytes(IArchive& ar, const char* name)
{
    const std::string bytes = ar.LoadText(name, IArchive::TextForm::kBytes);
    return UTF8String(bytes.data(), bytes.size());
}

constexpr char16_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Each character as itself: a surrogate pair becomes the one character it
// stands for, which the UTF-8 conversion writes as its four-byte sequence.
// A surrogate without its partner is no character that XML can hold; U+FFFD
// stands in its place.
void PutUnits(OArchive& ar, const char* name, const UTF16String& text)
{
    static_assert(sizeof(wchar_t) == 4, "a wide character holds every code point");
    ar.SaveText(name, [&text](std::wstring& out) {
        for (const char16_t* p = text.Value(); *p != u'\0'; ++p) {
            if (IsHighSurrogate(p[0]) && IsLowSurrogate(p[1])) {
                out.push_back(static_cast<wchar_t>(0x10000 + ((p[0] - 0xD800) << 10) + (p[1] - 0xDC00)));
                ++p;
            } else if (IsHighSurrogate(p[0]) || IsLowSurrogate(p[0])) {
                out.push_back(static_cast<wchar_t>(kReplacementCharacter));
            } else {
                OArchive::AppendEscaped(out, static_cast<wchar_t>(*p));
            }
        }
    });
}

// The text with U+FFFD in place of each surrogate without its partner; the
// text itself when it has none.
UTF16String WithoutLoneSurrogates(const UTF16String& text)
{
    const char16_t* units = text.Value();
    const size_t length = text.Length();
    std::u16string mended;
    bool changed = false;
    for (size_t i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        const bool lone = IsHighSurrogate(unit)  ? i + 1 == length || !IsLowSurrogate(units[i + 1])
                          : IsLowSurrogate(unit) ? i == 0 || !IsHighSurrogate(units[i - 1])
                                                 : false;
        if (lone && !changed) {
            mended.assign(units, i);
            changed = true;
        }
        if (changed) {
            mended.push_back(lone ? kReplacementCharacter : unit);
        }
    }
    return changed ? UTF16String(mended.data(), mended.size()) : text;
}

// A character beyond the Basic Multilingual Plane becomes its surrogate pair.
// Logs written before held each surrogate as a three-byte sequence of its
// own, which the conversion turns into that unit: such a pair is whole again.
UTF16String GetUnits(IArchive& ar, const char* name)
{
    // Through the compact UTF-8 form: the text's one copy beside its UTF-16
    // form costs a byte per character of ASCII, not two or four.
    UTF8String utf8;
    {
        const std::string bytes = ar.LoadText(name, IArchive::TextForm::kUtf8);
        utf8 = UTF8String(bytes.data(), bytes.size());
    }
    return UTF16String(utf8);
}

template <class Base, class Derived>
void PutBase(OArchive& ar, const char* name, const Derived& object)
{
    ar << make_nvp(name, boost::serialization::base_object<Base>(object));
}

template <class Base, class Derived>
void GetBase(IArchive& ar, const char* name, Derived& object)
{
    ar >> make_nvp(name, boost::serialization::base_object<Base>(object));
}

// A sequence: "count", "item_version", one "item" per item. Items are read
// one by one, so a count larger than the items that follow costs no memory:
// the reading fails where the items end.
template <class Item>
void PutSequence(OArchive& ar, const std::vector<Item>& items)
{
    Put(ar, "count", static_cast<uint64_t>(items.size()));
    Put(ar, "item_version", 0u);
    for (const Item& item : items) {
        Put(ar, "item", item);
    }
}

template <class Item>
void GetSequence(IArchive& ar, std::vector<Item>& items)
{
    const auto count = Get<uint64_t>(ar, "count");
    Get<unsigned>(ar, "item_version");
    items.clear();
    for (uint64_t i = 0; i < count; ++i) {
        items.push_back(Get<Item>(ar, "item"));
    }
}

// ---- pair lists ------------------------------------------------------------

using CountPairs = std::vector<std::pair<UTF8String, uint64_t>>;

template <class Firsts, class Seconds, class Pairs>
void SplitPairs(const Pairs& pairs, Firsts& firsts, Seconds& seconds)
{
    for (const auto& [first, second] : pairs) {
        firsts.push_back(first);
        seconds.push_back(second);
    }
}

template <class Firsts, class Seconds, class Pairs>
void JoinPairs(const Firsts& firsts, const Seconds& seconds, Pairs& pairs)
{
    const size_t n = std::min(firsts.size(), seconds.size());
    for (size_t i = 0; i < n; ++i) {
        pairs.emplace_back(firsts[i], seconds[i]);
    }
}

}  // namespace

void SavePairListW(OArchive& ar, const TextPairs& pairs)
{
    Text16Sequence names;
    Text16Sequence values;
    SplitPairs(pairs, names, values);
    Put(ar, "v1", std::as_const(names));
    Put(ar, "v2", std::as_const(values));
}

void LoadPairListW(IArchive& ar, TextPairs& pairs)
{
    const auto names = Get<Text16Sequence>(ar, "v1");
    const auto values = Get<Text16Sequence>(ar, "v2");
    JoinPairs(names, values, pairs);
}

void SavePairList(OArchive& ar, const CountPairs& pairs)
{
    Text8Sequence names;
    CountSequence counts;
    SplitPairs(pairs, names, counts.items);
    Put(ar, "v1", std::as_const(names));
    Put(ar, "v2", std::as_const(counts));
}

void LoadPairList(IArchive& ar, CountPairs& pairs)
{
    const auto names = Get<Text8Sequence>(ar, "v1");
    const auto counts = Get<CountSequence>(ar, "v2");
    JoinPairs(names, counts.items, pairs);
}

namespace {

// ---- records ---------------------------------------------------------------
// Save copies the fields under the record's data lock and writes them after;
// Load reads the members into temporaries and assigns them under the lock.

using EA = EventRecordAccess;
using XA = ExceptionRecordAccess;
using WA = WorkdataRecordAccess;

void Save(OArchive& ar, const UTF8String& s) { PutBytes(ar, "strData", s.Value()); }
void Load(IArchive& ar, UTF8String& s, unsigned) { s = GetBytes(ar, "strData"); }

void Save(OArchive& ar, const UTF16String& s) { PutUnits(ar, "strData", s); }
void Load(IArchive& ar, UTF16String& s, unsigned) { s = GetUnits(ar, "strData"); }

// A time that cannot be formatted is stored as the empty text; a text that
// does not parse reads as the current local time.
// "2024-Mar-05 07:08:09", the text of Time::ToString, made directly for
// the fields of an ordinary time: a date that exists and a time of day
// within its ranges. False for any other fields, which Time::ToString
// rolls over or refuses; the date library's streams cost more than the
// rest of a record.
constexpr size_t kTimestampSize = 21;

bool FormatTimestamp(const std::tm& fields, char (&text)[kTimestampSize])
{
    const int year = fields.tm_year + 1900;
    const int month = fields.tm_mon + 1;
    const int day = fields.tm_mday;
    if (fields.tm_year < 1400 - 1900 || fields.tm_year > 9999 - 1900 || month < 1 || month > 12 || day < 1 ||
        fields.tm_hour < 0 || fields.tm_hour > 23 || fields.tm_min < 0 || fields.tm_min > 59 || fields.tm_sec < 0 ||
        fields.tm_sec > 59) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) {
        return false;
    }
    static constexpr char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    auto two = [](char* to, int value) {
        to[0] = static_cast<char>('0' + value / 10);
        to[1] = static_cast<char>('0' + value % 10);
    };
    two(text, year / 100);
    two(text + 2, year % 100);
    text[4] = '-';
    text[5] = kMonths[3 * (month - 1)];
    text[6] = kMonths[3 * (month - 1) + 1];
    text[7] = kMonths[3 * (month - 1) + 2];
    text[8] = '-';
    two(text + 9, day);
    text[11] = ' ';
    two(text + 12, fields.tm_hour);
    text[14] = ':';
    two(text + 15, fields.tm_min);
    text[17] = ':';
    two(text + 18, fields.tm_sec);
    text[20] = '\0';
    return true;
}

void Save(OArchive& ar, const Time& t)
{
    char text[kTimestampSize];
    if (FormatTimestamp(t.Value(), text)) {
        PutBytes(ar, "timestamp", text);
    } else {
        PutBytes(ar, "timestamp", t.ToString().Value());
    }
}
void Load(IArchive& ar, Time& t, unsigned) { Time::FromString(GetBytes(ar, "timestamp"), t); }

void Save(OArchive& ar, const MessageSequence& s) { PutSequence(ar, s); }
void Load(IArchive& ar, MessageSequence& s, unsigned) { GetSequence(ar, s); }
void Save(OArchive& ar, const Text16Sequence& s) { PutSequence(ar, s); }
void Load(IArchive& ar, Text16Sequence& s, unsigned) { GetSequence(ar, s); }
void Save(OArchive& ar, const Text8Sequence& s) { PutSequence(ar, s); }
void Load(IArchive& ar, Text8Sequence& s, unsigned) { GetSequence(ar, s); }
void Save(OArchive& ar, const CountSequence& s) { PutSequence(ar, s.items); }
void Load(IArchive& ar, CountSequence& s, unsigned) { GetSequence(ar, s.items); }

void Save(OArchive&, const Event&) {}
void Load(IArchive&, Event&, unsigned) {}

// The fields of a record as they are at one moment.
template <class Record>
Record Snapshot(const Record& record)
{
    Lock lock(record.mutex);
    return record;
}

// ---- flat records -------------------------------------------------------------
// Most classes store their own members one after the other, each as its
// field; one list per class says which, and serves both directions.

template <class Record, class T>
struct Member {
    const char* name;
    T Record::*field;
};
template <class Record, class T>
Member(const char*, T Record::*) -> Member<Record, T>;

// The class's record part, its base part (NoBase for none) and its members.
template <class C>
struct Flat;

#define ZEL_FLAT(Class, Access, BaseClass, BaseName, ...)                       \
    template <>                                                                 \
    struct Flat<Class> {                                                        \
        using Base = BaseClass;                                                 \
        static constexpr const char* BaseElement() { return BaseName; }         \
        static const auto& RecordOf(const Class& c) { return Access::Of<Class>(c); } \
        static auto& RecordOf(Class& c) { return Access::Of<Class>(c); }        \
        static constexpr auto Members()                                         \
        {                                                                       \
            using R = std::remove_cvref_t<decltype(RecordOf(std::declval<Class&>()))>; \
            return std::tuple{__VA_ARGS__};                                     \
        }                                                                       \
    };

ZEL_FLAT(KirmConversionEvent, EA, ObjectProcessEvent, "ObjectProcessEvent",
         Member{"m_kirmErrorList", &R::m_kirmErrorList}, Member{"m_eventSeverity", &R::m_eventSeverity})
ZEL_FLAT(StitchEvent, EA, ObjectProcessEvent, "ObjectProcessEvent", Member{"m_stitchResult", &R::m_stitchResult})
ZEL_FLAT(ProducerWorkdata, WA, WorkdataEvent, "WorkdataEvent", Member{"m_bIsAssembly", &R::m_bIsAssembly},
         Member{"m_bHas2DDrawings", &R::m_bHas2DDrawings}, Member{"m_bHasPMI", &R::m_bHasPMI},
         Member{"m_sProducerName", &R::m_sProducerName}, Member{"m_sFileExtension", &R::m_sFileExtension})
ZEL_FLAT(ConsumerWorkdata, WA, WorkdataEvent, "WorkdataEvent", Member{"m_sConsumerName", &R::m_sConsumerName},
         Member{"m_sFileExtension", &R::m_sFileExtension})
ZEL_FLAT(ProcessorWorkdata, WA, WorkdataEvent, "WorkdataEvent", Member{"m_sServiceName", &R::m_sServiceName})
ZEL_FLAT(FileException, XA, Exception, "Exception", Member{"m_fileName", &R::m_fileName},
         Member{"m_errCode", &R::m_errCode})
ZEL_FLAT(KirmException, XA, Exception, "Exception", Member{"m_kirmErrNumber", &R::m_kirmErrNumber})
ZEL_FLAT(CircularReferenceException, XA, Exception, "Exception", Member{"m_fromObj", &R::m_fromObj},
         Member{"m_toObj", &R::m_toObj})
ZEL_FLAT(HttpException, XA, Exception, "Exception", Member{"m_errCode", &R::m_errCode},
         Member{"m_errMsg", &R::m_errMsg})
ZEL_FLAT(ObjectException, XA, Exception, "Exception", Member{"m_objId", &R::m_objId})
ZEL_FLAT(TranslationFailedException, XA, Exception, "Exception", Member{"m_exceptionLoc", &R::m_exceptionLoc})
ZEL_FLAT(GeomProcessMessage, EA, NoBase, nullptr, Member{"m_Severity", &R::m_Severity},
         Member{"m_ErrNumber", &R::m_ErrNumber}, Member{"m_DataId", &R::m_DataId},
         Member{"m_DebugString", &R::m_DebugString})
#undef ZEL_FLAT

template <class C>
concept FlatClass = requires { Flat<C>::Members(); };

template <FlatClass C>
void Save(OArchive& ar, const C& object)
{
    using F = Flat<C>;
    if constexpr (!std::is_same_v<typename F::Base, NoBase>) {
        PutBase<typename F::Base>(ar, F::BaseElement(), object);
    }
    const auto fields = Snapshot(F::RecordOf(object));
    std::apply([&](const auto&... member) { (Put(ar, member.name, fields.*member.field), ...); }, F::Members());
}

template <FlatClass C>
void Load(IArchive& ar, C& object, unsigned)
{
    using F = Flat<C>;
    if constexpr (!std::is_same_v<typename F::Base, NoBase>) {
        GetBase<typename F::Base>(ar, F::BaseElement(), object);
    }
    auto& record = F::RecordOf(object);
    Lock lock(record.mutex);
    auto read = record;   // the members as read, assigned once all are read
    std::apply(
        [&](const auto&... member) {
            ((read.*member.field = Get<std::remove_cvref_t<decltype(read.*member.field)>>(ar, member.name)), ...);
            ((record.*member.field = std::move(read.*member.field)), ...);
        },
        F::Members());
}

void Save(OArchive& ar, const ObjectProcessEvent& e)
{
    PutBase<Event>(ar, "Event", e);
    const auto r = Snapshot(EA::Of<ObjectProcessEvent>(e));
    Put(ar, "m_role", r.m_role);
    Put(ar, "m_eventSeverity", r.m_eventSeverity);
    Put(ar, "m_objectId", r.m_objectId);
    Put(ar, "m_startTime", r.m_startTime);
    Put(ar, "m_endTime", r.m_endTime);
}

// Version 0 stored an older severity scale, graver values higher.
Event::EventSeverityEnum SeverityOfVersion0(int32_t stored, Event::EventSeverityEnum otherwise)
{
    switch (stored) {
    case 0: return Event::kEventSeverity_Information;
    case 1: return Event::kEventSeverity_Warning;
    case 2: return Event::kEventSeverity_Error;
    default: return otherwise;
    }
}

void Load(IArchive& ar, ObjectProcessEvent& e, unsigned version)
{
    GetBase<Event>(ar, "Event", e);
    auto& r = EA::Of<ObjectProcessEvent>(e);
    Lock lock(r.mutex);
    const auto role = Get<ComponentRoleEnum>(ar, "m_role");
    const auto severity = version == 0 ? SeverityOfVersion0(Get<int32_t>(ar, "m_severity"), r.m_eventSeverity)
                                       : Get<Event::EventSeverityEnum>(ar, "m_eventSeverity");
    auto objectId = Get<UTF8String>(ar, "m_objectId");
    auto startTime = Get<Time>(ar, "m_startTime");
    auto endTime = Get<Time>(ar, "m_endTime");
    r.m_role = role;
    r.m_eventSeverity = severity;
    r.m_objectId = std::move(objectId);
    r.m_startTime = std::move(startTime);
    r.m_endTime = std::move(endTime);
}

void Save(OArchive& ar, const FilterEvent& e)
{
    PutBase<ObjectProcessEvent>(ar, "ObjectProcessEvent", e);
    Put(ar, "bInvisibleObjectsFilteredInProducer", EA::Of<FilterEvent>(e).bInvisibleObjectsFilteredInProducer);
}

void Load(IArchive& ar, FilterEvent& e, unsigned)
{
    GetBase<ObjectProcessEvent>(ar, "ObjectProcessEvent", e);
    EA::Of<FilterEvent>(e).bInvisibleObjectsFilteredInProducer = Get<bool>(ar, "bInvisibleObjectsFilteredInProducer");
}

// The warning text is stored in UTF-8, as a UTF8String; a surrogate without
// its partner has no UTF-8 form and becomes U+FFFD first.
void Save(OArchive& ar, const GeneralWarningEvent& e)
{
    PutBase<ObjectProcessEvent>(ar, "ObjectProcessEvent", e);
    Put(ar, "message", UTF8String(WithoutLoneSurrogates(EA::WarningText(e))));
}

void Load(IArchive& ar, GeneralWarningEvent& e, unsigned)
{
    GetBase<ObjectProcessEvent>(ar, "ObjectProcessEvent", e);
    EA::WarningText(e) = UTF16String(Get<UTF8String>(ar, "message"));
}

// A pointer read with `base` as its declared class: a new object of the
// stored class, or null. The object is the caller's.
template <class Base>
std::unique_ptr<Base> GetPointer(IArchive& ar, const char* name, LogType base)
{
    const LogType before = ar.ExpectPointerTo(base);
    Base* object = nullptr;
    try {
        ar >> make_nvp(name, object);
    } catch (...) {
        // `object` may also point at storage that a failed record has
        // already given up; only an object read whole is deleted here.
        if (ar.TakeCompleted(object)) {
            delete object;
        }
        throw;
    }
    ar.TakeCompleted(object);
    ar.ExpectPointerTo(before);
    return std::unique_ptr<Base>(object);
}

void Save(OArchive& ar, const ExceptionEvent& e)
{
    PutBase<Event>(ar, "Event", e);
    const auto& r = EA::Of<ExceptionEvent>(e);
    ExceptionEvent::EventTypeEnum type;
    const Exception* exception;
    {
        Lock lock(r.mutex);
        type = r.m_eventType;
        exception = r.m_exception.get();
    }
    Put(ar, "m_eventType", type);
    Put(ar, "m_exception", exception);
}

void Load(IArchive& ar, ExceptionEvent& e, unsigned)
{
    GetBase<Event>(ar, "Event", e);
    auto& r = EA::Of<ExceptionEvent>(e);
    Lock lock(r.mutex);
    const auto type = Get<ExceptionEvent::EventTypeEnum>(ar, "m_eventType");
    auto exception = GetPointer<Exception>(ar, "m_exception", kLogType_Exception);
    r.m_eventType = type;
    r.m_exception = std::move(exception);
}

// Neither the time stamps nor the progress are stored.
void Save(OArchive& ar, const TranslationStartEvent& e) { PutBase<Event>(ar, "Event", e); }
void Load(IArchive& ar, TranslationStartEvent& e, unsigned) { GetBase<Event>(ar, "Event", e); }
void Save(OArchive& ar, const TranslationEndEvent& e) { PutBase<Event>(ar, "Event", e); }
void Load(IArchive& ar, TranslationEndEvent& e, unsigned) { GetBase<Event>(ar, "Event", e); }
void Save(OArchive& ar, const TranslationProgressEvent& e) { PutBase<Event>(ar, "Event", e); }
void Load(IArchive& ar, TranslationProgressEvent& e, unsigned) { GetBase<Event>(ar, "Event", e); }

void Save(OArchive& ar, const WorkdataEvent& e)
{
    PutBase<Event>(ar, "Event", e);
    const auto r = Snapshot(WA::Of<WorkdataEvent>(e));
    Put(ar, "m_severity", r.m_severity);
    SavePairListW(ar, r.m_options);
    SavePairListW(ar, r.m_customData);
}

void Load(IArchive& ar, WorkdataEvent& e, unsigned)
{
    GetBase<Event>(ar, "Event", e);
    auto& r = WA::Of<WorkdataEvent>(e);
    Lock lock(r.mutex);
    r.m_severity = Get<Event::EventSeverityEnum>(ar, "m_severity");
    LoadPairListW(ar, r.m_options);
    LoadPairListW(ar, r.m_customData);
}

void Save(OArchive& ar, const ObjectCountsWorkdata& e)
{
    PutBase<WorkdataEvent>(ar, "WorkdataEvent", e);
    const auto r = Snapshot(WA::Of<ObjectCountsWorkdata>(e));
    Put(ar, "m_sComponentName", r.m_sComponentName);
    SavePairList(ar, r.m_counts);
}

void Load(IArchive& ar, ObjectCountsWorkdata& e, unsigned)
{
    GetBase<WorkdataEvent>(ar, "WorkdataEvent", e);
    auto& r = WA::Of<ObjectCountsWorkdata>(e);
    Lock lock(r.mutex);
    r.m_sComponentName = Get<UTF8String>(ar, "m_sComponentName");
    LoadPairList(ar, r.m_counts);
}

void Save(OArchive& ar, const Exception& e) { Put(ar, "m_reporter", Snapshot(XA::Of<Exception>(e)).m_reporter); }

// Version 0 began with a description, which nothing keeps.
void Load(IArchive& ar, Exception& e, unsigned version)
{
    if (version == 0) {
        Get<UTF8String>(ar, "m_description");
    }
    auto& r = XA::Of<Exception>(e);
    Lock lock(r.mutex);
    r.m_reporter = Get<ComponentRoleEnum>(ar, "m_reporter");
}

void Save(OArchive& ar, const GeneralException& e)
{
    PutBase<Exception>(ar, "Exception", e);
    Put(ar, "m_errMsg", Snapshot(XA::Of<GeneralException>(e)).m_errMsg);
}

// Version 0 stored no message.
void Load(IArchive& ar, GeneralException& e, unsigned version)
{
    GetBase<Exception>(ar, "Exception", e);
    if (version == 0) {
        return;
    }
    auto& r = XA::Of<GeneralException>(e);
    Lock lock(r.mutex);
    r.m_errMsg = Get<UTF8String>(ar, "m_errMsg");
}

void Save(OArchive& ar, const OutOfMemoryException& e)
{
    PutBase<TranslationFailedException>(ar, "TranslationFailedException", e);
}

void Load(IArchive& ar, OutOfMemoryException& e, unsigned)
{
    GetBase<TranslationFailedException>(ar, "TranslationFailedException", e);
}

void Save(OArchive& ar, const GeomProcessMessageSet& s)
{
    Put(ar, "messageArray", EA::Of<GeomProcessMessageSet>(s).m_messages);
}

void Load(IArchive& ar, GeomProcessMessageSet& s, unsigned)
{
    EA::Of<GeomProcessMessageSet>(s).m_messages = Get<MessageSequence>(ar, "messageArray");
}

}  // namespace

// ---- the archives' entry points ---------------------------------------------
// Found by argument-dependent lookup from the archive library; the types of a
// log reach them through the using-declarations in namespace Zel below.

template <class T>
concept LogRecordType = requires { LogTypeOfType<T>::value; };

template <class T>
    requires LogRecordType<T>
void serialize(OArchive& ar, T& object, const unsigned int)
{
    Save(ar, std::as_const(object));
}

// Checks the stored version before anything of the record is read, and
// destroys an object made for a pointer when its record fails: the archive
// library would only give its storage up.
template <class T>
    requires LogRecordType<T>
void serialize(IArchive& ar, T& object, const unsigned int version)
{
    constexpr LogType type = LogTypeOfType<T>::value;
    ar.NoteAppearance(type);
    const bool created = ar.TakeCreated(&object, type);
    try {
        if (version > LogTypeOfType<T>::version) {
            Fail(archive_exception::unsupported_class_version);
        }
        Load(ar, object, version);
        if (created) {
            ar.NoteCompleted(&object);
        }
    } catch (...) {
        if (created) {
            object.~T();
            ::operator delete(static_cast<void*>(&object));
        }
        throw;
    }
}

template <class T>
    requires(LogRecordType<T> && LogTypeOfType<T>::created)
void load_construct_data(IArchive& ar, T* storage, const unsigned int)
{
    EventRecordAccess::Construct<T>(storage);
    ar.NoteCreated(storage, LogTypeOfType<T>::value);
}

}  // namespace Zel::internal

namespace Zel {
using internal::load_construct_data;
using internal::serialize;
}  // namespace Zel

namespace Zel::internal {
namespace {

// ---- the registrations ------------------------------------------------------

template <class T>
void Register()
{
    using boost::serialization::singleton;
    singleton<boost::serialization::extended_type_info_typeid<T>>::get_const_instance();
    singleton<boost::archive::detail::oserializer<OArchive, T>>::get_const_instance();
    singleton<boost::archive::detail::iserializer<IArchive, T>>::get_const_instance();
    if constexpr (LogTypeOfType<T>::created) {
        singleton<boost::archive::detail::pointer_oserializer<OArchive, T>>::get_const_instance();
        singleton<boost::archive::detail::pointer_iserializer<IArchive, T>>::get_const_instance();
    }
    using Base = typename LogTypeOfType<T>::base;
    if constexpr (!std::is_same_v<Base, NoBase>) {
        boost::serialization::void_cast_register<T, Base>();
    }
}

bool RegisterAll()
{
#define ZEL_LOG_CLASS(Class, Base, Version, Created, Keyed) Register<Class>();
#include "zel/eventlog/internal/LogClassList.def"
    Register<Time>();
    Register<UTF8String>();
    Register<UTF16String>();
    Register<MessageSequence>();
    Register<Text16Sequence>();
    Register<Text8Sequence>();
    Register<CountSequence>();
    return true;
}

// Made among the library's static initializers and only read afterwards.
[[maybe_unused]] const bool kRegistered = RegisterAll();

}  // namespace
}  // namespace Zel::internal

namespace Zel::internal {

// ---- writing and reading records ------------------------------------------

namespace {

// The header the log's readers expect, version 20 of the archive format
// whatever the archive library itself would write.
constexpr const wchar_t* kLogHeader =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    L"<!DOCTYPE boost_serialization>\n"
    L"<boost_serialization signature=\"serialization::archive\" version=\"20\">\n";

bool IsCreatedClass(const std::type_info& type)
{
    const LogTypeInfo* info = FindLogClass(type);
    return info != nullptr && info->created;
}

}  // namespace

LogFailure ClassifyLogFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const boost::archive::xml_archive_exception& e) {
        // The XML failures keep no code of their own, only their text.
        return std::string_view(e.what()).starts_with("XML start/end tag mismatch") ? LogFailure::kTagMismatch
                                                                                     : LogFailure::kStream;
    } catch (const archive_exception& e) {
        switch (e.code) {
        case archive_exception::input_stream_error:
        case archive_exception::output_stream_error:
            return LogFailure::kStream;
        case archive_exception::unregistered_class:
            return LogFailure::kUnregisteredClass;
        case archive_exception::unregistered_cast:
            return LogFailure::kUnregisteredCast;
        case archive_exception::unsupported_class_version:
            return LogFailure::kUnsupportedClassVersion;
        case archive_exception::invalid_class_name:
            return LogFailure::kInvalidClassName;
        default:
            return LogFailure::kOther;
        }
    } catch (...) {
        return LogFailure::kNotArchive;
    }
}

struct LogRecordWriter::Impl {
    explicit Impl(std::wostream& out) : stream(out), archive(out, boost::archive::no_header) {}

    std::wostream& stream;
    OArchive archive;
};

LogRecordWriter::LogRecordWriter(std::wostream& stream) : m_impl(std::make_unique<Impl>(stream))
{
    m_impl->stream << kLogHeader;
    if (m_impl->stream.fail()) {
        Fail(archive_exception::output_stream_error);
    }
}

// The archive ends its output with a line break when it is destroyed; the
// log ends with the end tag alone, so the stream ignores that one.
LogRecordWriter::~LogRecordWriter()
{
    std::wostream& stream = m_impl->stream;
    const std::ios_base::iostate state = stream.rdstate();
    stream.setstate(std::ios_base::badbit);
    m_impl.reset();
    stream.clear(state);
    if (std::uncaught_exceptions() == 0) {
        stream << L"</boost_serialization>";
    }
}

bool LogRecordWriter::CanWrite(const Event& event)
{
    if (!IsCreatedClass(typeid(event))) {
        return false;
    }
    if (typeid(event) != typeid(ExceptionEvent)) {
        return true;
    }
    const auto& r = EA::Of<ExceptionEvent>(static_cast<const ExceptionEvent&>(event));
    Lock lock(r.mutex);
    const Exception* exception = r.m_exception.get();
    return exception == nullptr || IsCreatedClass(typeid(*exception));
}

void LogRecordWriter::Write(const Event* event)
{
    if (event != nullptr && !CanWrite(*event)) {
        throw archive_exception(archive_exception::unregistered_class, "derived class not registered or exported");
    }
    m_impl->archive << make_nvp("e", event);
}

struct LogRecordReader::Impl {
    explicit Impl(std::wistream& in) : archive(in) {}

    IArchive archive;
};

LogRecordReader::LogRecordReader(std::wistream& stream) : m_impl(std::make_unique<Impl>(stream)) {}

LogRecordReader::~LogRecordReader() = default;

std::unique_ptr<Event> LogRecordReader::Read() { return GetPointer<Event>(m_impl->archive, "e", kLogType_Event); }

}  // namespace Zel::internal
