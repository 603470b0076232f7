// ScriptedHost: recording first, then the scripted failure.
#include "platform/ScriptedHost.h"

#include <fmt/format.h>

namespace prowl {

void ScriptedHost::Call(std::string_view method, std::optional<std::string_view> arg) {
    RecordingHost::Call(method, arg);
    if (failing_.find(method) != failing_.end())
        throw HostCallError(fmt::format("host method {} failed", method));
}

}  // namespace prowl
