// Small helpers shared by the tests: the library's strings as std::string (so
// failed comparisons print readably and embedded zeros stay whole), byte
// strings as UTF8String, and calendar fields as a std::tm.
#pragma once

#include <ctime>
#include <string>

#include "zel/core/UTFString.h"

namespace Zel::test {

inline std::string Std(const UTF8String& text)
{
    return std::string(text.Value(), text.Length());
}

inline UTF8String Bytes(const std::string& bytes)
{
    return UTF8String(bytes.data(), bytes.size());
}

inline std::tm CalendarFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return fields;
}

}  // namespace Zel::test
