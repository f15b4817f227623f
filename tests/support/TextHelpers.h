// Small helpers shared by the tests: the library's strings as std::string (so
// failed comparisons print readably and embedded zeros stay whole), byte
// strings as UTF8String, id sets from and as text, and calendar fields as a
// std::tm.
#pragma once

#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include "zel/core/IdSet.h"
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

// The ids in this order, duplicates kept.
inline IdSet Ids(std::initializer_list<const char*> ids)
{
    IdSet set;
    for (const char* id : ids) {
        set.AddWithoutUniquenessCheck(id);
    }
    return set;
}

// "[a, b]".
inline std::string Listed(const IdSet& ids)
{
    std::string text = "[";
    for (size_t i = 0; i < ids.Size(); ++i) {
        text += (i == 0 ? "" : ", ") + Std(ids[i]);
    }
    return text + "]";
}

// The ids in their order, for comparing with a list of texts.
inline std::vector<std::string> IdList(const IdSet& ids)
{
    std::vector<std::string> list;
    list.reserve(ids.Size());
    for (size_t i = 0; i < ids.Size(); ++i) {
        list.push_back(Std(ids[i]));
    }
    return list;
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
