// DesktopHost: the host when the game runs on its own as a desktop program.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DesktopHostSettings.h"
#include "platform/HostActivity.h"

namespace prowl {

/// Answers the start-up announcement at once, so the desktop game never waits on its host:
/// the four switches, the banner addresses (when there are any), then the end of start-up.
/// The request to exit ends the game. The cue "100" shows one of the game's own full-screen
/// adverts when the settings allow, at most one per interval; a cue the house adverts do
/// not take (over play) spends nothing of it. The mission menu's "Reward"
/// and "Reward3" (its two video buttons) show one of the game's rewarded videos (with the house advert service) and, watched to
/// its end, pays it back through "RewardCoins" on "MenuSceneHandler". Its "Service" (the
/// customer service) is the platform's toast with the support address. Other calls reach no
/// one and never fail (the bridge logs every call it makes, so nothing is lost).
class DesktopHost final : public HostActivity {
public:
    using Clock = std::chrono::steady_clock;

    explicit DesktopHost(DesktopHostSettings settings = {});

    void Call(std::string_view method, std::optional<std::string_view> arg) override;
    void Connect(HostLink link) override { link_ = std::move(link); }

    const DesktopHostSettings& Settings() const { return settings_; }
    /// The toast that answers "Service": where to write for help.
    static std::string ServiceLine(std::string_view supportAddress);
    /// Moves this host's sense of time on (tests); the real clock otherwise.
    void SetNow(std::function<Clock::time_point()> now) { now_ = std::move(now); }

private:
    void AnswerStartUp();
    void MaybeShowAdvert();
    void ShowMissionVideo();
    void ShowSupportAddress();

    DesktopHostSettings settings_;
    HostLink link_;
    std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
    std::optional<Clock::time_point> started_, lastAdvert_;
};

}  // namespace prowl
