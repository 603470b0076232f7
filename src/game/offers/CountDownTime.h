// CountDownTime: a span of time kept as whole hours, minutes and seconds.
#pragma once

namespace prowl {

/// How long a notice icon counts down. The three parts always hold whole numbers; hours
/// are not wrapped at 24, so 90000 seconds is 25 hours.
struct CountDownTime {
    float HourTimer = 0;
    float MinuteTimer = 0;
    float SecondTimer = 0;

    CountDownTime() = default;
    explicit CountDownTime(float seconds) { SetTimer(seconds); }

    /// The whole span in seconds.
    float Timer() const { return SecondTimer + HourTimer * 3600 + MinuteTimer * 60; }
    /// Splits `seconds` into its parts, each part's fraction dropped toward zero, so a
    /// fraction of a second is lost: 59.98 keeps 59.
    void SetTimer(float seconds);
};

}  // namespace prowl
