// RecordingHost: a host activity that keeps every call made to it, in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostActivity.h"

namespace prowl {

struct HostCall {
    std::string method;
    std::optional<std::string> arg;

    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public HostActivity {
public:
    void Call(std::string_view method, std::optional<std::string_view> arg) override;

    const std::vector<HostCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    /// Whether `method` was called; with `arg`, only a call with exactly that argument counts.
    bool Called(std::string_view method, std::optional<std::string_view> arg = std::nullopt) const;

private:
    std::vector<HostCall> calls_;
};

}  // namespace prowl
