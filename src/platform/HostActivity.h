// The host activity interface, its call error, and the process-wide Host facade.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace prowl {

/// A host method failed. The one failure that travels to the caller instead of being logged.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The app that hosts the game. Main thread only.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    /// Invokes the host's method `method` with no argument or one text argument and waits
    /// for it to return. Throws HostCallError when the host reports a failure.
    virtual void Call(std::string_view method, std::optional<std::string_view> arg) = 0;
};

/// The host the game talks to; a DesktopHost until another is installed.
class Host {
public:
    /// Replaces the installed host; a null host installs a fresh DesktopHost.
    static void Install(std::unique_ptr<HostActivity> host);
    static HostActivity& Activity();
};

}  // namespace prowl
