// The process-wide Host facade.
#include "platform/HostActivity.h"

#include "platform/DesktopHost.h"

namespace prowl {
namespace {

// Holds the process's one host in a function-local static, which Install replaces and Activity
// fills with a DesktopHost when it is first needed and still empty.
std::unique_ptr<HostActivity>& Installed() {
    static std::unique_ptr<HostActivity> host;
    return host;
}

}  // namespace

void Host::Install(std::unique_ptr<HostActivity> host) {
    Installed() = host ? std::move(host) : std::make_unique<DesktopHost>();
}

HostActivity& Host::Activity() {
    auto& host = Installed();
    if (!host) host = std::make_unique<DesktopHost>();
    return *host;
}

}  // namespace prowl
