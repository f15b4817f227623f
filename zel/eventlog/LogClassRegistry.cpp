/*
 * Keeps one constant table describing the types a log can hold, and answers lookups in it by
 * number, by C++ type and by key. A row's base is itself a row number, which lets the derivation
 * test climb from row to row. The lookups return pointers or references into the table, so callers
 * own nothing.
 */
#include "zel/eventlog/internal/LogClassRegistry.h"

#include <array>
#include <vector>

#include "zel/core/Time.h"
#include "zel/core/UTFString.h"
#include "zel/eventlog/internal/LogValueTypes.h"
#include "zel/events/internal/EventRecords.h"
#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/internal/WorkdataRecords.h"

namespace Zel::internal {
namespace {

// The macro pastes the base name onto kLogType_, so NoBase needs this constant to end a chain.
constexpr LogType kLogType_NoBase = kLogType_None;

// Rows must stand in LogType order, because the enum value is used directly as the index.
const std::array<LogTypeInfo, kLogTypeCount> kTable = {{
#define ZEL_LOG_CLASS(Class, Base, Version, Created, Keyed) \
    {kLogType_##Class, #Class, &typeid(Class), Version, kLogType_##Base, Created, Keyed, true},
#include "zel/eventlog/internal/LogClassList.def"
    {kLogType_Time, "Time", &typeid(Time), 0, kLogType_None, false, false, true},
    {kLogType_UTF8String, "UTF8String", &typeid(UTF8String), 0, kLogType_None, false, false, true},
    {kLogType_UTF16String, "UTF16String", &typeid(UTF16String), 0, kLogType_None, false, false, true},
    {kLogType_MessageSequence, "sequence of GeomProcessMessage", &typeid(MessageSequence), 0, kLogType_None,
     false, false, true},
    {kLogType_Text16Sequence, "sequence of UTF16String", &typeid(Text16Sequence), 0, kLogType_None, false, false,
     true},
    {kLogType_Text8Sequence, "sequence of UTF8String", &typeid(Text8Sequence), 0, kLogType_None, false, false,
     true},
    {kLogType_CountSequence, "sequence of uint64_t", &typeid(CountSequence), 0, kLogType_None, false, false,
     false},
}};

constexpr size_t kClassCount = kLogType_Time;

}  // namespace

std::span<const LogTypeInfo> LogTypes() { return kTable; }

const LogTypeInfo& LogTypeOf(LogType type) { return kTable[type]; }

const LogTypeInfo* FindLogClass(const std::type_info& type)
{
    for (size_t i = 0; i < kClassCount; ++i) {
        // Matches the exact type only; an unlisted subclass of a listed class is not found.
        if (*kTable[i].type == type) {
            return &kTable[i];
        }
    }
    return nullptr;
}

const LogTypeInfo* FindLogClassByKey(std::string_view key)
{
    for (size_t i = 0; i < kClassCount; ++i) {
        if (kTable[i].keyed && key == kTable[i].name) {
            return &kTable[i];
        }
    }
    return nullptr;
}

bool LogTypeDerivesFrom(LogType type, LogType base)
{
    // A type counts as derived from itself. OutOfMemoryException climbs to
    // TranslationFailedException, then Exception, where base Exception matches. Asking for
    // kLogType_None as base gives false, since the loop stops before comparing it.
    while (type != kLogType_None) {
        if (type == base) {
            return true;
        }
        type = kTable[type].base;
    }
    return false;
}

}  // namespace Zel::internal
