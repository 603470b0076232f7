// The host activity interface, its call error, and the process-wide Host facade.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace prowl {

/// The scene object the host addresses its calls to: the host bridge's.
inline constexpr std::string_view BridgeObjectName = "OrvaPay";

/// A host method failed. The one failure that travels to the caller instead of being logged.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the running game offers its host: a way in for the host's calls and a way to end the game.
struct HostLink {
    /// Queues the host's call `method` (with no or one text argument) for the first active
    /// scene object of that name, delivered between frames in the order posted. Safe from
    /// any thread.
    std::function<void(std::string object, std::string method, std::optional<std::string> argument)> post;
    /// Ends the game cleanly after the current frame (what the host does when asked to exit).
    std::function<void()> quit;
};

/// The app that hosts the game. Main thread only, except where an implementation says.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    /// Invokes the host's method `method` with no argument or one text argument and waits
    /// for it to return. Throws HostCallError when the host reports a failure.
    virtual void Call(std::string_view method, std::optional<std::string_view> arg) = 0;
    /// The game that runs in this host, handed over when its session starts and reset (to
    /// an empty link) when it ends. Hosts that call into the game keep it.
    virtual void Connect(HostLink link) { (void)link; }
};

/// The host the game talks to; a DesktopHost until another is installed.
class Host {
public:
    /// Replaces the installed host; a null host installs a fresh DesktopHost.
    static void Install(std::unique_ptr<HostActivity> host);
    static HostActivity& Activity();
};

}  // namespace prowl
