// Calendar times on top of Boost.Date_Time, which stays private to the library.
#include "zel/core/Time.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace Zel {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

std::tm CopyFields(const std::tm& from)
{
    std::tm to{};
    to.tm_sec = from.tm_sec;
    to.tm_min = from.tm_min;
    to.tm_hour = from.tm_hour;
    to.tm_mday = from.tm_mday;
    to.tm_mon = from.tm_mon;
    to.tm_year = from.tm_year;
    to.tm_wday = from.tm_wday;
    to.tm_yday = from.tm_yday;
    to.tm_isdst = from.tm_isdst;
    return to;
}

pt::ptime FirstPoint()
{
    return pt::ptime(greg::date(1400, 1, 1));
}

pt::ptime LastPoint()
{
    return pt::ptime(greg::date(9999, 12, 31), pt::time_duration(23, 59, 59, 999999));
}

// Boost converts a point outside its calendar into a wrong date (its day
// arithmetic narrows the year), so every point that rolled over past either
// end is refused with the date library's own range error.
const pt::ptime& CheckRange(const pt::ptime& point)
{
    if (point.is_special() || point < FirstPoint() || point > LastPoint())
        throw greg::bad_year();
    return point;
}

// The time point of the fields: the date validated, the time of day added as
// one duration. The checks run before Boost sees the values, because its
// constructors narrow them to 16 bits and take absolute values of 32-bit
// fields.
pt::ptime ToPoint(const std::tm& fields)
{
    const int64_t year = int64_t{fields.tm_year} + 1900;
    const int64_t month = int64_t{fields.tm_mon} + 1;
    const int64_t day = fields.tm_mday;
    if (year < 1400 || year > 9999)
        throw greg::bad_year();
    if (month < 1 || month > 12)
        throw greg::bad_month();
    if (day < 1 || day > 31)
        throw greg::bad_day_of_month();
    const greg::date date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                          static_cast<unsigned short>(day));

    // One negative field makes the whole duration negative.
    const int64_t hours = fields.tm_hour;
    const int64_t minutes = fields.tm_min;
    const int64_t seconds = fields.tm_sec;
    int64_t total = (hours < 0 ? -hours : hours) * 3600 + (minutes < 0 ? -minutes : minutes) * 60 +
                    (seconds < 0 ? -seconds : seconds);
    if (hours < 0 || minutes < 0 || seconds < 0)
        total = -total;
    return CheckRange(pt::ptime(date, pt::microseconds(total * 1000000)));
}

std::tm ToFields(const pt::ptime& point)
{
    return CopyFields(pt::to_tm(CheckRange(point)));
}

bool IsValid(const std::tm& fields)
{
    try {
        ToPoint(fields);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class Format>
UTF8String PrintOrEmpty(const std::tm& fields, Format format)
{
    try {
        const std::string text = format(ToPoint(fields));
        return UTF8String(text.data(), text.size());
    } catch (const std::exception&) {
        return UTF8String();
    }
}

// Parses with `parse` and stores the fields in `time`; any failure, also one
// of Boost's exceptions on hostile text, stores the current local time.
template <class Parse>
bool ParseInto(const UTF8String& text, Time& time, Parse parse)
{
    try {
        const std::string whole(text.Value(), text.Length());
        time = Time(ToFields(parse(whole)));
        return true;
    } catch (const std::exception&) {
        time = Time::CurrentLocalTime();
        return false;
    }
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// A zone designator at the end of an ISO text: 'Z' or 'z', or a sign at
// position 11 or later followed by "hh", "hhmm" or "hh:mm" (only the hour
// digits are required to be digits here).
struct Designator {
    std::string_view main;
    char sign = 0;          // '+', '-', or 0 for 'Z' and for no designator
    std::string_view zone;  // the text after the sign
};

Designator SplitDesignator(std::string_view text)
{
    Designator result;
    result.main = text;
    if (text.empty())
        return result;
    if (text.back() == 'Z' || text.back() == 'z') {
        result.main = text.substr(0, text.size() - 1);
        return result;
    }
    const size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos || sign < 11)
        return result;
    const std::string_view zone = text.substr(sign + 1);
    const bool hoursAreDigits = zone.size() >= 2 && IsDigit(zone[0]) && IsDigit(zone[1]);
    const bool shaped = hoursAreDigits && (zone.size() == 2 || zone.size() == 4 || (zone.size() == 5 && zone[2] == ':'));
    if (!shaped)
        return result;
    result.main = text.substr(0, sign);
    result.sign = text[sign];
    result.zone = zone;
    return result;
}

bool ReadTwoDigits(std::string_view text, int64_t& value)
{
    if (text.size() != 2 || !IsDigit(text[0]) || !IsDigit(text[1]))
        return false;
    value = (text[0] - '0') * 10 + (text[1] - '0');
    return true;
}

// The parsed main part moved to UTC by the designator's offset. An offset
// whose minutes are not a number leaves the time as written.
pt::ptime ApplyDesignator(const pt::ptime& point, const Designator& designator)
{
    if (designator.sign == 0)
        return point;
    std::string digits(designator.zone);
    if (const size_t colon = digits.find(':'); colon != std::string::npos)
        digits.erase(colon, 1);
    int64_t hours = 0;
    int64_t minutes = 0;
    if (digits.size() == 4) {
        if (!ReadTwoDigits(std::string_view(digits).substr(0, 2), hours) ||
            !ReadTwoDigits(std::string_view(digits).substr(2, 2), minutes))
            return point;
    } else if (digits.size() == 2) {
        if (!ReadTwoDigits(digits, hours))
            return point;
    }
    int64_t offset = hours * 60 + minutes;
    if (designator.sign == '-')
        offset = -offset;
    return CheckRange(point) - pt::minutes(offset);
}

// Boost's digit reader for 16-bit fields multiplies in int before it checks
// that a character is a digit, which overflows (undefined behaviour) for a
// character below '0' five or more places from the end of a long token. The
// fields it reads are the first three tokens of a delimited date and the
// minutes and seconds of a delimited time; a text that would feed it such a
// token is refused before Boost sees it. A leading sign is read apart.
bool IsRiskyToken(std::string_view token)
{
    if (token.size() < 6)
        return false;
    for (size_t i = 0; i < token.size(); ++i) {
        if (token[i] < '0' && !(i == 0 && (token[i] == '+' || token[i] == '-')))
            return true;
    }
    return false;
}

bool HasRiskyTokens(std::string_view text, std::string_view delimiters, size_t first, size_t last)
{
    size_t index = 0;
    size_t pos = text.find_first_not_of(delimiters);
    while (pos != std::string_view::npos && index <= last) {
        const size_t end = std::min(text.find_first_of(delimiters, pos), text.size());
        if (index >= first && IsRiskyToken(text.substr(pos, end - pos)))
            return true;
        ++index;
        pos = text.find_first_not_of(delimiters, end);
    }
    return false;
}

constexpr std::string_view kDateDelimiters = ",-. /";
constexpr std::string_view kTimeDelimiters = "-:,.";

// Refuse text that Boost's delimited date rule, or its date-and-time rule
// (split at the first `separator`), cannot read safely.
void CheckDelimitedDate(std::string_view date)
{
    if (HasRiskyTokens(date, kDateDelimiters, 0, 2))
        throw std::invalid_argument("malformed number in date text");
}

void CheckDelimited(std::string_view text, char separator)
{
    const size_t split = text.find(separator);
    CheckDelimitedDate(text.substr(0, split));
    if (split != std::string_view::npos && HasRiskyTokens(text.substr(split + 1), kTimeDelimiters, 1, 2))
        throw std::invalid_argument("malformed number in time text");
}

// The special-value words of the date library ("not-a-date-time",
// "+infinity", "minimum-date-time", ...) begin with these; no calendar date in
// the basic form does, so such a text is refused without trying the words.
bool LooksLikeSpecialWord(std::string_view text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == 'm' || text[0] == 'n');
}

}  // namespace

struct Time::Record {
    std::tm fields{};
};

Time::Time() = default;

Time::Time(const std::tm& fields)
{
    m_d->fields = CopyFields(fields);
}

Time::Time(const Time& other) = default;
Time::Time(Time&& other) noexcept = default;
Time::~Time() = default;
Time& Time::operator=(const Time& other) = default;
Time& Time::operator=(Time&& other) noexcept = default;

bool Time::operator==(const Time& other) const
{
    const std::tm& a = m_d->fields;
    const std::tm& b = other.m_d->fields;
    const bool aValid = IsValid(a);
    const bool bValid = IsValid(b);
    if (aValid && bValid)
        return ToPoint(a) == ToPoint(b);
    if (aValid != bValid)
        return false;
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
           a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

const std::tm& Time::Value() const
{
    return m_d->fields;
}

UTF8String Time::ToString() const
{
    return PrintOrEmpty(m_d->fields, [](const pt::ptime& point) { return pt::to_simple_string(point); });
}

UTF8String Time::ToISOExtendedString() const
{
    return PrintOrEmpty(m_d->fields, [](const pt::ptime& point) { return pt::to_iso_extended_string(point); });
}

Time Time::ToLocalTime() const
{
    using Adjustor = boost::date_time::c_local_adjustor<pt::ptime>;
    return Time(ToFields(Adjustor::utc_to_local(ToPoint(m_d->fields))));
}

Time Time::CurrentLocalTime()
{
    return Time(ToFields(pt::second_clock::local_time()));
}

bool Time::FromString(const UTF8String& text, Time& time)
{
    return ParseInto(text, time, [](const std::string& whole) {
        CheckDelimited(whole, ' ');
        return pt::time_from_string(whole);
    });
}

bool Time::FromISOString(const UTF8String& text, Time& time)
{
    return ParseInto(text, time, [](const std::string& whole) {
        const Designator designator = SplitDesignator(whole);
        if (LooksLikeSpecialWord(designator.main))
            throw std::invalid_argument("special time values have no calendar fields");
        return ApplyDesignator(pt::from_iso_string(std::string(designator.main)), designator);
    });
}

bool Time::FromISOExtendedString(const UTF8String& text, Time& time)
{
    return ParseInto(text, time, [](const std::string& whole) {
        const Designator designator = SplitDesignator(whole);
        const std::string main(designator.main);
        pt::ptime point;
        if (main.size() == 10) {
            CheckDelimitedDate(main);
            point = pt::ptime(greg::from_simple_string(main));
        } else {
            CheckDelimited(main, 'T');
            point = pt::from_iso_extended_string(main);
        }
        return ApplyDesignator(point, designator);
    });
}

// TimeDuration

struct TimeDuration::Record {
    std::tm start{};
    std::tm end{};
};

TimeDuration::TimeDuration() = default;

TimeDuration::TimeDuration(const Time& start, const Time& end)
{
    m_d->start = CopyFields(start.Value());
    m_d->end = CopyFields(end.Value());
}

TimeDuration::TimeDuration(const TimeDuration& other) = default;
TimeDuration::~TimeDuration() = default;
TimeDuration& TimeDuration::operator=(const TimeDuration& other) = default;

Time TimeDuration::StartTime() const
{
    return Time(m_d->start);
}

Time TimeDuration::EndTime() const
{
    return Time(m_d->end);
}

void TimeDuration::SetStartTime(const Time& start)
{
    m_d->start = CopyFields(start.Value());
}

void TimeDuration::SetEndTime(const Time& end)
{
    m_d->end = CopyFields(end.Value());
}

UTF8String TimeDuration::ToString() const
{
    const std::string text = pt::to_simple_string(ToPoint(m_d->end) - ToPoint(m_d->start));
    return UTF8String(text.data(), text.size());
}

std::tm TimeDuration::Value() const
{
    const pt::time_duration span = ToPoint(m_d->end) - ToPoint(m_d->start);
    int64_t seconds = span.total_seconds();
    if (seconds < 0)
        seconds = -seconds;
    std::tm fields{};
    fields.tm_hour = static_cast<int>(seconds / 3600);
    fields.tm_min = static_cast<int>(seconds / 60 % 60);
    fields.tm_sec = static_cast<int>(seconds % 60);
    fields.tm_isdst = -1;
    return fields;
}

}  // namespace Zel
