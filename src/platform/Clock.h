// DateTime, a local wall-clock time to the second, and the Clock facade over real or set time.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace prowl {

/// A local date and time to the second, with no time zone: arithmetic moves along the
/// calendar, so adding a day always lands on the same time of day. Ordered by time.
/// Valid values have years 1 to 9999.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..days in the month
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    auto operator<=>(const DateTime&) const = default;

    bool Valid() const;
    /// The same day at 00:00:00.
    DateTime Date() const;
    /// Moves by whole days (negative goes back), across month and year ends and leap days.
    DateTime AddDays(int days) const;
    DateTime AddSeconds(std::int64_t seconds) const;
    /// Sunday 0, Monday 1 .. Saturday 6.
    int Weekday() const;
    bool SameDay(const DateTime& other) const;

    /// "YYYY-MM-DD HH:MM:SS", the one text form dates are kept in.
    std::string ToString() const;
    /// Reads exactly the form ToString writes; anything else, or a field out of range
    /// (month 13, February 30, hour 24), gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);
};

/// The game's local time. It is the system's local time until a time is set; from then on
/// it is the set time plus the unscaled play time the frame loop reports through Advance.
/// Main thread only.
class Clock {
public:
    static DateTime Now();
    static DateTime SystemNow();

    /// Fixes the clock at `time`; an invalid time is logged and ignored.
    static void Set(const DateTime& time);
    /// Same, from the text form; false (and a warning) when it does not parse.
    static bool Set(std::string_view text);
    /// Called every frame with the unscaled frame time; moves a set clock, ignored otherwise.
    static void Advance(double seconds);
    /// Back to the system's local time.
    static void UseSystem();
    static bool IsSet();
};

}  // namespace prowl
