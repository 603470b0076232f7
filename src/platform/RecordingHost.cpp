// RecordingHost: the call list and its queries.
#include "platform/RecordingHost.h"

#include <algorithm>

namespace prowl {

// Stores calls as owned strings, since the views may die after the call, and scans them for
// queries.
void RecordingHost::Call(std::string_view method, std::optional<std::string_view> arg) {
    calls_.push_back(HostCall{std::string(method), arg ? std::optional<std::string>(*arg) : std::nullopt});
}

bool RecordingHost::Called(std::string_view method, std::optional<std::string_view> arg) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const HostCall& call) {
        // A call without an argument never equals a given empty one.
        return call.method == method && (!arg || call.arg == *arg);
    });
}

}  // namespace prowl
