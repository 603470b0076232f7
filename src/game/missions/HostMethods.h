// The host activity's parameterless methods that the mission mode calls directly.
#pragma once

#include <optional>
#include <string_view>

#include "platform/HostActivity.h"

namespace prowl {

/// Calls the host method `method` ("Move", "Service", "Reward", "Reward1", "Reward3") with no
/// argument, past the bridge and its log lines. A failing host raises HostCallError here.
inline void CallHostMethod(std::string_view method) { Host::Activity().Call(method, std::nullopt); }

}  // namespace prowl
