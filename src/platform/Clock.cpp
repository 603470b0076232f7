// DateTime calendar arithmetic and text form, and the Clock facade.
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/Log.h"

namespace prowl {
namespace {

namespace chr = std::chrono;
// Calendar arithmetic goes through one plain number: SecondsOf turns the fields into seconds since
// 1970-01-01 with no time zone, and FromSeconds turns such a count back into fields, so AddDays
// and AddSeconds need no month or leap-year rules of their own. Clock keeps a base time and the
// seconds elapsed since it in one function-local state. Set replaces both, Advance adds to the
// elapsed part and Now joins them. Before a Set, or after UseSystem, Now reads the system's local
// time instead.
constexpr std::int64_t SecondsPerDay = 86400;

chr::sys_days DaysOf(const DateTime& t) {
    return chr::sys_days{chr::year{t.year} / chr::month{static_cast<unsigned>(t.month)} /
                         chr::day{static_cast<unsigned>(t.day)}};
}

std::int64_t SecondsOf(const DateTime& t) {
    return DaysOf(t).time_since_epoch().count() * SecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

DateTime FromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / SecondsPerDay;
    std::int64_t rest = seconds % SecondsPerDay;
    // Division rounds toward zero, so a time before 1970 leaves a negative rest. For -1 second,
    // days is 0 and rest is -1; the correction makes them -1 and 86399, which is 1969-12-31
    // 23:59:59.
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    const chr::year_month_day date{chr::sys_days{chr::days{days}}};
    return DateTime{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(rest / 3600),
                    static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

// Reads `count` decimal digits at `pos`; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    // The range is not checked here: pos + count must lie within the text, which Parse ensures by
    // testing the length first.
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

struct ClockState {
    bool set = false;
    DateTime base;
    double elapsed = 0.0;  // unscaled seconds since base
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

bool DateTime::Valid() const {
    // The lower bounds come before the casts to unsigned, so a negative month or day never reaches
    // them. The calendar's ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29
    // does not.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           chr::year_month_day{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                               chr::day{static_cast<unsigned>(day)}}.ok() &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime DateTime::Date() const { return DateTime{year, month, day, 0, 0, 0}; }

DateTime DateTime::AddDays(int days) const { return AddSeconds(std::int64_t{days} * SecondsPerDay); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const { return FromSeconds(SecondsOf(*this) + seconds); }

int DateTime::Weekday() const { return static_cast<int>(chr::weekday{DaysOf(*this)}.c_encoding()); }

bool DateTime::SameDay(const DateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // A field with a non-digit becomes -1, which is below the least value of every field, so Valid
    // turns it away too.
    const DateTime t{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                     Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    if (!t.Valid()) return std::nullopt;
    return t;
}

DateTime Clock::Now() {
    const ClockState& s = State();
    if (!s.set) return SystemNow();
    // The base stays put and the fraction stays in elapsed, so short frames add up: at 0.9 s Now
    // still gives the base, at 1.1 s one second more.
    return s.base.AddSeconds(static_cast<std::int64_t>(std::floor(s.elapsed)));
}

DateTime Clock::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0. A leap second, 60, is shown as 59 to stay
    // within what Valid accepts.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec == 60 ? 59 : local.tm_sec};
}

void Clock::Set(const DateTime& time) {
    if (!time.Valid()) {
        Debug::Warn(fmt::format("Clock: ignored an invalid time {}", time.ToString()));
        return;
    }
    State() = ClockState{true, time, 0.0};
}

bool Clock::Set(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) {
        Debug::Warn(fmt::format("Clock: \"{}\" is not a time of the form YYYY-MM-DD HH:MM:SS", text));
        return false;
    }
    Set(*time);
    return true;
}

void Clock::Advance(double seconds) {
    ClockState& s = State();
    if (!s.set) return;
    // A NaN or infinity would stay in the sum for good, and a negative time would turn the clock
    // back.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Debug::Warn(fmt::format("Clock: ignored a frame time of {}", seconds));
        return;
    }
    s.elapsed += seconds;
}

void Clock::UseSystem() { State() = ClockState{}; }

bool Clock::IsSet() { return State().set; }

}  // namespace prowl
