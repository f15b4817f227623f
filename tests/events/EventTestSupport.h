// Small helpers shared by the event tests.
#pragma once

#include <string>
#include <typeinfo>

#include "tests/events/ExceptionTestCases.h"   // U16, U8
#include "zel/core/NameValuePairSet.h"
#include "zel/core/Time.h"
#include "zel/events/Event.h"

namespace Zel::test {

// 2024-03-05 hh:mm:ss, a valid calendar time.
inline Time MakeTime(int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = 124;
    fields.tm_mon = 2;
    fields.tm_mday = 5;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return Time(fields);
}

// The most derived class of an event or exception, without typeid's warning about the
// side effects of an overloaded operator*.
inline const std::type_info& TypeOf(const Event& event)
{
    return typeid(event);
}

inline const std::type_info& TypeOf(const Exception& exception)
{
    return typeid(exception);
}

struct Pair {
    std::u16string name;
    std::u16string value;
    bool operator==(const Pair&) const = default;
};

inline Pair PairAt(const NameValuePairSetW& pairs, size_t index)
{
    UTF16String name, value;
    pairs.At(index, name, value);
    return {U16(name), U16(value)};
}

}  // namespace Zel::test
