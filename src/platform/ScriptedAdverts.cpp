// ScriptedAdverts: instant loads and the request list.
#include "platform/ScriptedAdverts.h"

#include <algorithm>

namespace prowl {

void ScriptedAdverts::LoadRewardedVideo() {
    requests_.emplace_back("load rewarded");
    Report(RewardedEvent::Loaded);
}

bool ScriptedAdverts::Requested(std::string_view request) const {
    return std::find(requests_.begin(), requests_.end(), request) != requests_.end();
}

}  // namespace prowl
