// CountDownTime: splitting seconds into whole hours, minutes and seconds.
#include "game/offers/CountDownTime.h"

#include <cmath>

namespace prowl {

void CountDownTime::SetTimer(float seconds) {
    SecondTimer = std::trunc(std::fmod(seconds, 60.0f));
    HourTimer = std::trunc(seconds / 3600);
    MinuteTimer = std::fmod(std::trunc(seconds / 60), 60.0f);
}

}  // namespace prowl
