/*
 * Checks calendar times and the spans between them. A Time keeps its fields exactly as given, and
 * they are interpreted when it is printed, compared, converted or used in a span. That is why an
 * invalid date can be stored, prints as empty text and compares without an exception, while
 * ToLocalTime and TimeDuration throw std::out_of_range for it. The parsers return false on bad
 * text and leave the current local time in their output. The zone tests change the process-wide TZ
 * variable, so they use a fixture that puts it back.
 */
#include "tests/support/TextHelpers.h"
#include "zel/core/Time.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace Zel {
namespace {

// Fields of a calendar date and time of day, with the month counted from 1.
std::tm Fields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return test::CalendarFields(year, month, day, hour, minute, second);
}

std::string Text(const UTF8String& text)
{
    return std::string(text.Value(), text.Length());
}

std::string Iso(const Time& time)
{
    return Text(time.ToISOExtendedString());
}

// Gives the text of the exception so that tests can compare messages. When nothing is thrown it
// returns a text that matches no expected message; an exception of another type passes through and
// fails the test.
template <class Call>
std::string OutOfRangeMessage(Call call)
{
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "(no std::out_of_range)";
}

// A failed parse leaves the current local time; it must lie between two
// readings of the clock taken around the parse.
void ExpectCurrentLocalTime(const Time& before, const Time& parsed, const Time& after)
{
    // A span prints a leading minus when its end lies before its start, so these two checks put
    // the parsed time between the clock readings.
    EXPECT_NE(Text(TimeDuration(before, parsed).ToString()).front(), '-');
    EXPECT_NE(Text(TimeDuration(parsed, after).ToString()).front(), '-');
    EXPECT_EQ(parsed.Value().tm_isdst, -1);
}

TEST(TimeTest, KeepsTheFieldsAsPassed)
{
    // Hour 25, minute 70 and second 61 are all out of range, to show that construction does not
    // roll them over.
    std::tm fields = Fields(2024, 1, 5, 25, 70, 61);
    fields.tm_wday = 3;  // not the real weekday: nothing is normalised
    fields.tm_yday = 200;
    fields.tm_isdst = 1;
    const Time time(fields);
    EXPECT_EQ(time.Value().tm_hour, 25);
    EXPECT_EQ(time.Value().tm_min, 70);
    EXPECT_EQ(time.Value().tm_sec, 61);
    EXPECT_EQ(time.Value().tm_wday, 3);
    EXPECT_EQ(time.Value().tm_yday, 200);
    EXPECT_EQ(time.Value().tm_isdst, 1);

    // A default Time has zero in its fields. Day 0 exists in no month, so it counts as an invalid
    // date throughout these tests.
    const Time zero;
    EXPECT_EQ(zero.Value().tm_mday, 0);
    EXPECT_EQ(zero.Value().tm_year, 0);
}

TEST(TimeTest, CopiesAreDeepAndMovedFromTimesTakeNewValues)
{
    Time original(Fields(2024, 1, 5, 7, 8, 9));
    Time copy(original);
    // Overwriting the source must not show through in the copy made before.
    original = Time(Fields(2030, 6, 1));
    EXPECT_EQ(Iso(copy), "2024-01-05T07:08:09");

    Time moved(std::move(copy));
    EXPECT_EQ(Iso(moved), "2024-01-05T07:08:09");
    copy = original;  // gives the moved-from object a record again
    EXPECT_EQ(Iso(copy), "2030-06-01T00:00:00");
    Time other;
    other = std::move(moved);
    // Assigning to the moved-from object must work and must leave the object that took over its
    // fields unchanged.
    moved = Time(Fields(2001, 2, 3));
    EXPECT_EQ(Iso(other), "2024-01-05T07:08:09");
    EXPECT_EQ(Iso(moved), "2001-02-03T00:00:00");
}

TEST(TimeTest, TextFormsRollOverAndRefuseInvalidDates)
{
    struct Case {
        std::tm fields;
        const char* simple;
        const char* extended;
    };
    // Time of day rolls over into the date, but the date itself is never corrected: 25:00 is 01:00
    // on the next day, while 29 February 2023 is no date and gives empty text. In the negative
    // case 10 hours and -1 minute count as minus 10:01, which leads back from midnight to 13:59 on
    // the day before. Years run from 1400 to 9999. The INT_MAX and INT_MIN rows require that
    // adding up the fields does not overflow into something that looks valid.
    const Case cases[] = {
        {Fields(2024, 1, 5, 7, 8, 9), "2024-Jan-05 07:08:09", "2024-01-05T07:08:09"},
        {Fields(2024, 1, 5, 25), "2024-Jan-06 01:00:00", "2024-01-06T01:00:00"},
        {Fields(2024, 12, 31, 23, 59, 60), "2025-Jan-01 00:00:00", "2025-01-01T00:00:00"},
        {Fields(2024, 2, 29), "2024-Feb-29 00:00:00", "2024-02-29T00:00:00"},
        // one negative field makes the whole time of day negative
        {Fields(2024, 1, 5, 10, -1), "2024-Jan-04 13:59:00", "2024-01-04T13:59:00"},
        {Fields(1400, 1, 1), "1400-Jan-01 00:00:00", "1400-01-01T00:00:00"},
        {Fields(9999, 12, 31, 23, 59, 59), "9999-Dec-31 23:59:59", "9999-12-31T23:59:59"},
        {std::tm{}, "", ""},
        {Fields(2023, 2, 29), "", ""},
        {Fields(2024, 4, 31), "", ""},
        {Fields(1399, 12, 31, 23, 59, 59), "", ""},
        {Fields(10000, 1, 1), "", ""},
        {Fields(2024, 13, 1), "", ""},
        {Fields(2024, 0, 1), "", ""},
        {Fields(2024, 1, 32), "", ""},
        // rolling over past either end of the calendar is no date either
        {Fields(9999, 12, 31, 24), "", ""},
        {Fields(1400, 1, 1, 0, 0, -1), "", ""},
        {Fields(2024, 1, 5, INT_MAX, INT_MAX, INT_MAX), "", ""},
        {Fields(2024, 1, 5, INT_MIN, INT_MIN, INT_MIN), "", ""},
        {Fields(INT_MAX, INT_MAX, INT_MAX), "", ""},
        {Fields(INT_MIN + 1900, INT_MIN + 1, INT_MIN), "", ""},
    };
    for (const Case& c : cases) {
        const Time time(c.fields);
        EXPECT_EQ(Text(time.ToString()), c.simple) << c.simple << " / " << c.extended;
        EXPECT_EQ(Text(time.ToISOExtendedString()), c.extended) << c.simple << " / " << c.extended;
    }
}

TEST(TimeTest, EqualityComparesInstants)
{
    // Second 60 is the next full minute, and weekday and daylight-saving fields play no part in
    // the comparison.
    std::tm sixty = Fields(2024, 1, 5, 10, 0, 60);
    sixty.tm_wday = 6;
    sixty.tm_isdst = 1;
    EXPECT_TRUE(Time(sixty) == Time(Fields(2024, 1, 5, 10, 1, 0)));
    EXPECT_TRUE(Time(Fields(2024, 1, 5, 24)) == Time(Fields(2024, 1, 6)));
    EXPECT_FALSE(Time(Fields(2024, 1, 5, 10)) == Time(Fields(2024, 1, 5, 10, 0, 1)));
}

// Default and other invalid times compare without throwing: each is equal to
// a time with the same fields and to nothing valid.
TEST(TimeTest, EqualityOfInvalidTimesDoesNotThrow)
{
    EXPECT_TRUE(Time() == Time());
    EXPECT_FALSE(Time() == Time(Fields(2024, 1, 5)));
    EXPECT_FALSE(Time(Fields(2024, 1, 5)) == Time());
    EXPECT_TRUE(Time(Fields(2023, 2, 29)) == Time(Fields(2023, 2, 29)));
    // Invalid dates are compared field by field, so 29 and 30 February differ. Nor does 29
    // February 2023 turn into 1 March in the last check.
    EXPECT_FALSE(Time(Fields(2023, 2, 29)) == Time(Fields(2023, 2, 30)));
    EXPECT_FALSE(Time(Fields(2023, 2, 29)) == Time(Fields(2023, 3, 1)));
}

TEST(TimeTest, FromStringReadsTheSimpleForm)
{
    // The month may be a number, a short name or a full name, and the date separators may vary. A
    // fraction of a second is accepted and dropped.
    for (const char* text : {"2024-Jan-05 07:08:09", "2024-01-05 07:08:09", "2024/01/05 07:08:09",
                             "2024.January.05 07:08:09", "2024-01-05 07:08:09.75"}) {
        Time time;
        ASSERT_TRUE(Time::FromString(text, time)) << text;
        EXPECT_EQ(Iso(time), "2024-01-05T07:08:09") << text;
        // The parser computes these fields from the date: 5 January 2024 was a Friday, day 5
        // counted from Sunday as 0, and is day 4 of the year counted from 0.
        EXPECT_EQ(time.Value().tm_wday, 5) << text;
        EXPECT_EQ(time.Value().tm_yday, 4) << text;
        EXPECT_EQ(time.Value().tm_isdst, -1) << text;
    }

    const Time printed(Fields(1999, 12, 31, 23, 59, 59));
    Time read;
    // What ToString prints can be read back, so text can be used to store a time to the second.
    ASSERT_TRUE(Time::FromString(printed.ToString(), read));
    EXPECT_TRUE(read == printed);
}

TEST(TimeTest, FromISOExtendedStringNormalisesZonesToUTC)
{
    struct Case {
        const char* text;
        const char* utc;
    };
    // The offset is subtracted to reach UTC: 10:00 at +05:00 is 05:00, and 23:00 at -02 is 01:00
    // on the next day. Hours alone, hours with minutes and an optional colon are accepted. Text
    // without a zone is kept as written, and a date alone means midnight.
    const Case cases[] = {
        {"2024-01-05T10:00:00", "2024-01-05T10:00:00"},
        {"2024-01-05T10:00:00Z", "2024-01-05T10:00:00"},
        {"2024-01-05T10:00:00z", "2024-01-05T10:00:00"},
        {"2024-01-05T10:00:00+05:00", "2024-01-05T05:00:00"},
        {"2024-01-05T10:00:00-0130", "2024-01-05T11:30:00"},
        {"2024-01-05T23:00:00-02", "2024-01-06T01:00:00"},
        {"2024-01-05T00:30:00+01", "2024-01-04T23:30:00"},
        {"2024-01-05T10:00:00.250+01:00", "2024-01-05T09:00:00"},
        {"2024-01-05", "2024-01-05T00:00:00"},
        {"2024-01-05Z", "2024-01-05T00:00:00"},
        // minutes that are no number leave the time as written
        {"2024-01-05T10:00:00+05ab", "2024-01-05T10:00:00"},
        {"2024-01-05T10:00:00+05:a0", "2024-01-05T10:00:00"},
    };
    for (const Case& c : cases) {
        Time time;
        ASSERT_TRUE(Time::FromISOExtendedString(c.text, time)) << c.text;
        EXPECT_EQ(Iso(time), c.utc) << c.text;
    }
}

TEST(TimeTest, FromISOStringReadsTheBasicForm)
{
    struct Case {
        const char* text;
        const char* utc;
    };
    // Zones follow the same arithmetic as in the extended form, and the offset may contain a colon
    // although the time does not. The last row crosses a year: 23:30 at -01 is 00:30 on 1 January.
    const Case cases[] = {
        {"20240105T100000", "2024-01-05T10:00:00"},
        {"20240105T100000Z", "2024-01-05T10:00:00"},
        {"20240105T100000+0100", "2024-01-05T09:00:00"},
        {"20240105T100000-01:30", "2024-01-05T11:30:00"},
        {"20240105T100000.5", "2024-01-05T10:00:00"},
        {"20241231T233000-01", "2025-01-01T00:30:00"},
    };
    for (const Case& c : cases) {
        Time time;
        ASSERT_TRUE(Time::FromISOString(c.text, time)) << c.text;
        EXPECT_EQ(Iso(time), c.utc) << c.text;
    }
}

using Parser = bool (*)(const UTF8String&, Time&);

// Pairs a parser with its name, so a failure message in the shared loop tells which one was
// running.
struct ParserCase {
    const char* name;
    Parser parse;
};

const ParserCase kParsers[] = {
    {"FromString", &Time::FromString},
    {"FromISOString", &Time::FromISOString},
    {"FromISOExtendedString", &Time::FromISOExtendedString},
};

// Texts that none of the parsers accepts: malformed or out-of-range text, and
// the special-value words, which name no calendar time.
TEST(TimeTest, ParsersRefuseWhatIsNoCalendarTime)
{
    // A time-zone offset needs a date and two hour digits. Other rows have days, months or years
    // that do not exist, hours too large to add up, or an offset that pushes a valid time out of
    // the calendar. The special words are refused even with a zone attached.
    const char* texts[] = {
        "", "garbage", "Z", "+05:00", "20240105", "2024-01-05T10:00:00+5",
        "2024-02-30 10:00:00", "2024-02-30T10:00:00", "20240230T100000",
        "1399-12-31 23:59:59", "1399-12-31T23:59:59", "13991231T235959",
        "10000-01-01 00:00:00", "2024-13-01T00:00:00",
        // rolled over or shifted past either end of the calendar
        "9999-12-31T23:00:00-02", "1400-01-01T00:30:00+01", "99991231T230000-02",
        "2024-01-05 2147483647:00:00", "2024-01-05T2147483647:00:00", "2024-01-05 99999999999:00:00",
        // a non-digit deep inside a long number token
        "2024-0$12024-05 10:00:00", "2024-01-05 10:0/00000:00", "2024-01:00000-05T10:00:00",
        "2024-01-05T10:00:0 00000", "0$12024-01-05",
        "not-a-date-time", "+infinity", "-infinity", "minimum-date-time", "maximum-date-time",
        "not-a-date-timeZ", "minimum-date-time+01:00", "maximum-date-time-0100",
    };
    for (const ParserCase& parser : kParsers) {
        for (const char* text : texts) {
            Time before = Time::CurrentLocalTime();
            // Starts as a valid past date, so a parser that left its output alone on failure would
            // be noticed.
            Time time(Fields(2024, 1, 5));
            EXPECT_FALSE(parser.parse(text, time)) << parser.name << " " << text;
            // The second clock reading is taken here, after the parse, which closes the interval
            // around it.
            ExpectCurrentLocalTime(before, time, Time::CurrentLocalTime());
        }
    }
}

// A date alone is enough for the extended ISO form but not for the simple one, and the basic ISO
// form takes neither dashes nor a space.
TEST(TimeTest, ParsersReadOnlyTheirOwnForm)
{
    Time time;
    EXPECT_FALSE(Time::FromString("2024-01-05", time));
    EXPECT_FALSE(Time::FromString("20240105T100000", time));
    EXPECT_FALSE(Time::FromISOString("2024-01-05T10:00:00", time));
    EXPECT_FALSE(Time::FromISOString("2024-01-05 10:00:00", time));
    EXPECT_FALSE(Time::FromISOExtendedString("20240105T100000", time));
}

TEST(TimeTest, CurrentLocalTimeHasComputedFields)
{
    const Time now = Time::CurrentLocalTime();
    const std::tm& fields = now.Value();
    EXPECT_EQ(fields.tm_isdst, -1);
    EXPECT_GE(fields.tm_year + 1900, 2024);
    // Its own fields read back as the same instant with the same weekday.
    Time again;
    // The printed text carries no zone, so reading it back shifts nothing and the local fields
    // return unchanged.
    ASSERT_TRUE(Time::FromISOExtendedString(now.ToISOExtendedString(), again));
    EXPECT_TRUE(again == now);
    EXPECT_EQ(again.Value().tm_wday, fields.tm_wday);
    EXPECT_EQ(again.Value().tm_yday, fields.tm_yday);
}

// Runs a test body in a fixed time zone and restores the caller's afterwards.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string because the pointer from getenv may become invalid once setenv
        // changes the variable. An empty optional records that TZ was not set at all, which
        // differs from set but empty.
        if (const char* zone = std::getenv("TZ"))
            _saved = zone;
    }

    void TearDown() override
    {
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps its own zone data, so it must read the restored variable again;
        // otherwise later tests would still run in this test's zone.
        tzset();
    }

    // Applies to the whole process, not just to this thread, and lasts until TearDown.
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _saved;
};

TEST_F(TimeZoneTest, ToLocalTimeTakesTheTimeAsUTC)
{
    // In POSIX notation the number is what is added to local time to get UTC, so EST5 lies five
    // hours behind UTC. It has no daylight-saving rule, and 10:00 UTC is 05:00 local.
    UseZone("EST5");
    EXPECT_EQ(Iso(Time(Fields(2024, 1, 5, 10)).ToLocalTime()), "2024-01-05T05:00:00");
    // The lower limit concerns the UTC input. 05:00 on the first day is accepted and gives exactly
    // midnight local time.
    EXPECT_EQ(Iso(Time(Fields(1970, 1, 1, 5)).ToLocalTime()), "1970-01-01T00:00:00");
    UseZone("UTC0");
    // With no offset to apply, this isolates the rollover: 24:00:01 becomes one second past
    // midnight on the next day, and the weekday is recomputed as Saturday.
    const Time local = Time(Fields(2024, 1, 5, 24, 0, 1)).ToLocalTime();
    EXPECT_EQ(Iso(local), "2024-01-06T00:00:01");
    EXPECT_EQ(local.Value().tm_isdst, -1);
    EXPECT_EQ(local.Value().tm_wday, 6);
}

TEST(TimeTest, ToLocalTimeRefusesEarlyAndInvalidTimes)
{
    // One second before the epoch is already refused.
    EXPECT_EQ(OutOfRangeMessage([] { Time(Fields(1969, 12, 31, 23, 59, 59)).ToLocalTime(); }),
              "Cannot convert dates prior to Jan 1, 1970");
    EXPECT_EQ(OutOfRangeMessage([] { Time().ToLocalTime(); }), "Day of month value is out of range 1..31");
}

TEST(TimeDurationTest, PrintsTheSpanEitherWay)
{
    const Time start(Fields(2024, 1, 5, 10));
    const Time end(Fields(2024, 1, 6, 11, 30, 5));
    TimeDuration span(start, end);
    // Hours are not folded into days: one day and 01:30:05 print as 25:30:05.
    EXPECT_EQ(Text(span.ToString()), "25:30:05");
    TimeDuration swapped(end, start);
    EXPECT_EQ(Text(swapped.ToString()), "-25:30:05");
    // Value gives the size of the span without its direction, so both orders have the same
    // positive fields. A caller who needs the sign has to take it from ToString.
    for (const TimeDuration* duration : {&span, &swapped}) {
        const std::tm fields = duration->Value();
        EXPECT_EQ(fields.tm_hour, 25);
        EXPECT_EQ(fields.tm_min, 30);
        EXPECT_EQ(fields.tm_sec, 5);
        EXPECT_EQ(fields.tm_isdst, -1);
        EXPECT_EQ(fields.tm_mday, 0);
        EXPECT_EQ(fields.tm_year, 0);
    }
    EXPECT_EQ(Text(TimeDuration(start, start).ToString()), "00:00:00");
    // The whole calendar from end to end: 3141084 days of 24 hours. The hour part simply grows
    // beyond two digits.
    EXPECT_EQ(Text(TimeDuration(Time(Fields(1400, 1, 1)), Time(Fields(9999, 12, 31))).ToString()),
              "75386016:00:00");
}

TEST(TimeDurationTest, HoldsCopiesOfItsTimes)
{
    // Both arguments are temporaries that are gone after this statement, so the span has to own
    // its times.
    TimeDuration span(Time(Fields(2024, 1, 5, 10)), Time(Fields(2024, 1, 5, 11)));
    TimeDuration copy(span);
    span.SetStartTime(Time(Fields(2024, 1, 5, 9)));
    span.SetEndTime(Time(Fields(2024, 1, 5, 9, 0, 30)));
    EXPECT_EQ(Iso(span.StartTime()), "2024-01-05T09:00:00");
    EXPECT_EQ(Iso(span.EndTime()), "2024-01-05T09:00:30");
    EXPECT_EQ(Text(span.ToString()), "00:00:30");
    // The copy keeps the original hour although both times of its source were replaced.
    EXPECT_EQ(Text(copy.ToString()), "01:00:00");
    copy = span;
    EXPECT_EQ(Text(copy.ToString()), "00:00:30");
}

TEST(TimeDurationTest, InvalidTimesThrowTheDateRangeErrors)
{
    struct Case {
        std::tm fields;
        const char* message;
    };
    // The first row has month 0 and year 0 in std::tm terms, which is January 1900 and valid, so
    // the day is what gets reported. Day 32 fails for every month, whereas day 29 fails just for
    // February of that year and has its own message.
    const Case cases[] = {
        {std::tm{}, "Day of month value is out of range 1..31"},
        {Fields(1399, 1, 1), "Year is out of valid range: 1400..9999"},
        {Fields(2024, 13, 1), "Month number is out of range 1..12"},
        {Fields(2024, 1, 32), "Day of month value is out of range 1..31"},
        {Fields(2023, 2, 29), "Day of month is not valid for year"},
    };
    const Time valid(Fields(2024, 1, 5));
    for (const Case& c : cases) {
        // The invalid time is tried as end with ToString and as start with Value, so both
        // positions and both ways of evaluating a span are covered.
        EXPECT_EQ(OutOfRangeMessage([&] { TimeDuration(valid, Time(c.fields)).ToString(); }), c.message);
        EXPECT_EQ(OutOfRangeMessage([&] { TimeDuration(Time(c.fields), valid).Value(); }), c.message);
    }
    // A default span holds default times, so it can be created but not evaluated.
    EXPECT_EQ(OutOfRangeMessage([] { TimeDuration().ToString(); }), "Day of month value is out of range 1..31");
}

}  // namespace
}  // namespace Zel
