// The class registry of the event log: every type that a log record can hold,
// with the key under which a class is named in the file, its class version,
// its base and whether reading a log can create it.
//
//   const internal::LogTypeInfo* info = internal::FindLogClass(typeid(*event));
//   if (info == nullptr) { /* no record of this class can be written */ }
//   internal::FindLogClassByKey("FilterEvent")->version;     // 0
//
// The table is fixed when the library loads and only read afterwards, so it
// takes no lock. It holds the 26 classes of the log (events, exceptions and
// the kernel messages) followed by the 7 value types and sequences that their
// records hold; a class derived by a host or plug-in is never in it, also not
// when a registered class is its base. Not for hosts or plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>

#include "zel/core/Export.h"

namespace Zel::internal {

// One entry of the table; `index` is the entry's position in it.
enum LogType : uint8_t {
#define ZEL_LOG_CLASS(Class, Base, Version, Created, Keyed) kLogType_##Class,
#include "zel/eventlog/internal/LogClassList.def"
    kLogType_Time,
    kLogType_UTF8String,
    kLogType_UTF16String,
    kLogType_MessageSequence,   // the messages of a GeomProcessMessageSet
    kLogType_Text16Sequence,    // names or values of workdata options and custom data
    kLogType_Text8Sequence,     // the object type names of an ObjectCountsWorkdata
    kLogType_CountSequence,     // the counts of an ObjectCountsWorkdata
    kLogTypeCount,
    kLogType_None = 0xFF,
};

struct LogTypeInfo {
    LogType index;
    const char* name;             // the class's own name, and its key when keyed
    const std::type_info* type;
    uint32_t version;             // written, and the highest one read
    LogType base;                 // kLogType_None when the record has no base part
    bool created;                 // reading can create an object of it
    bool keyed;                   // named in a log by `name`
    bool classInfo;               // the archive writes its number and version
};

// The whole table: the classes first, in the order of LogClassList.def.
ZEL_API std::span<const LogTypeInfo> LogTypes();
ZEL_API const LogTypeInfo& LogTypeOf(LogType type);

// The entry of a class of the log by its run-time type or by its key (byte
// for byte); null for anything else. Value types are found by neither.
ZEL_API const LogTypeInfo* FindLogClass(const std::type_info& type);
ZEL_API const LogTypeInfo* FindLogClassByKey(std::string_view key);

// True when `type` is `base` or reaches it through its chain of bases.
ZEL_API bool LogTypeDerivesFrom(LogType type, LogType base);

}  // namespace Zel::internal
