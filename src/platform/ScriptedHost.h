// ScriptedHost: the host double for tests; records every call and fails the methods it is told to.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/RecordingHost.h"

namespace prowl {

class ScriptedHost final : public RecordingHost {
public:
    /// Records the call, then throws HostCallError if its method was marked by FailOn.
    void Call(std::string_view method, std::optional<std::string_view> arg) override;

    /// From now on every call of `method` fails.
    void FailOn(std::string_view method) { failing_.emplace(method); }

private:
    std::set<std::string, std::less<>> failing_;
};

}  // namespace prowl
