// Calendar times and the span between two of them.
//
// A Time holds the nine fields of a broken-down calendar time (std::tm)
// exactly as they were passed in, without a time zone. Nothing is normalised
// or checked when a Time is made; the fields are read as a date and a time of
// day only when the time is compared, converted or printed. Then the year must
// lie in 1400 to 9999 and the date must exist, while hours, minutes and seconds
// roll over freely:
//
//   std::tm fields{};
//   fields.tm_year = 124;                 // 2024
//   fields.tm_mon = 0;                    // January
//   fields.tm_mday = 5;
//   fields.tm_hour = 25;                  // rolls over into the next day
//   Time(fields).ToString();              // "2024-Jan-06 01:00:00"
//   Time().ToString();                    // "": day 0 is no date
//
// Times are read back from the simple form, the extended ISO form
// "2024-01-05T07:08:09" and the basic ISO form "20240105T070809"; the ISO
// parsers accept a trailing zone designator ("Z", "+05:00", "-0130", "-02")
// and normalise the result to UTC:
//
//   Time t;
//   Time::FromISOExtendedString("2024-01-05T10:00:00+05:00", t);   // 05:00:00
//
// A parser that fails answers false and leaves the current local time in its
// out-parameter; it never throws on malformed or out-of-range text. The date
// library's special-value words ("not-a-date-time", "+infinity",
// "minimum-date-time", ...) name no calendar time and fail like any other
// malformed text. A Time that has been moved from holds no fields: it may only
// be destroyed or assigned to.
#pragma once

#include <ctime>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API Time {
public:
    // All nine fields 0, which is not a valid date.
    Time();
    // Copies the nine standard fields as they are.
    Time(const std::tm& fields);
    Time(const Time& other);
    Time(Time&& other) noexcept;
    ~Time();

    Time& operator=(const Time& other);
    Time& operator=(Time&& other) noexcept;

    // Two valid times are equal when they denote the same instant, whatever
    // their fields (10:00:60 equals 10:01:00; weekday, day of the year and the
    // daylight-saving flag play no part). A time that is not a valid date
    // equals only another such time with the same date and time-of-day fields,
    // so comparing never throws.
    bool operator==(const Time& other) const;

    const std::tm& Value() const;

    // "2024-Jan-05 07:08:09"; the empty text for an invalid date.
    UTF8String ToString() const;
    // "2024-01-05T07:08:09"; the empty text for an invalid date.
    UTF8String ToISOExtendedString() const;

    // Takes the stored time as UTC and converts it to local time. Throws
    // std::out_of_range for an invalid date or a time before 1970-01-01
    // 00:00:00 ("Cannot convert dates prior to Jan 1, 1970"), and
    // std::runtime_error when the system cannot convert to local time.
    Time ToLocalTime() const;

    // Now, in local time at whole seconds, with weekday and day of the year
    // filled in and the daylight-saving flag -1.
    static Time CurrentLocalTime();

    // "YYYY-MM-DD HH:MM:SS[.fff]" with '-', '/', '.' or ',' between the date
    // parts and the month as a number or an English name or abbreviation.
    static bool FromString(const UTF8String& text, Time& time);
    // "YYYYMMDDTHHMMSS[.fff]" with an optional zone designator.
    static bool FromISOString(const UTF8String& text, Time& time);
    // "YYYY-MM-DD" (midnight) or "YYYY-MM-DDTHH:MM:SS[.fff]", with an optional
    // zone designator.
    static bool FromISOExtendedString(const UTF8String& text, Time& time);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// The span from a start time to an end time.
//
//   TimeDuration span(start, end);   // 2024-01-05 10:00:00 .. 2024-01-06 11:30:05
//   span.ToString();                 // "25:30:05"; "-25:30:05" when swapped
//
// ToString and Value throw std::out_of_range when either time is not a valid
// date.
class ZEL_API TimeDuration {
public:
    TimeDuration();
    TimeDuration(const Time& start, const Time& end);
    TimeDuration(const TimeDuration& other);
    ~TimeDuration();

    TimeDuration& operator=(const TimeDuration& other);

    Time StartTime() const;
    Time EndTime() const;
    void SetStartTime(const Time& start);
    void SetEndTime(const Time& end);

    // "HH:MM:SS": at least two hour digits, hours not limited to 24, and a
    // leading '-' when the end lies before the start.
    UTF8String ToString() const;
    // The absolute span as fields: whole hours (may exceed 23), minutes and
    // seconds; the daylight-saving flag is -1 and every other field 0.
    std::tm Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
