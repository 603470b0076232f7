// HouseAdverts: the desktop's advert service, which serves the game's own adverts.
#pragma once

#include <functional>
#include <optional>

#include "platform/AdvertService.h"

namespace prowl {

/// Its adverts are local, so loads succeed at once. One advert shows at a time, for its
/// length of real time, counted by Tick (whoever draws it ticks it every frame, also while
/// the game is paused); what the game does beneath it is the drawer's to say (the desktop
/// overlay holds it still). A full-screen video can be closed after
/// its first seconds and closes itself at its end; a splash likewise. Full-screen videos are
/// served at most once per FullScreenEvery seconds of play, the first after as long, so a
/// player is not met by one at every start of a run (a load in between loads nothing).
///
/// The game asks for full-screen videos on its own, so they come only at a moment the
/// player can take one (the moment check: a pause, a death or result panel, a menu): a
/// request at any other time shows nothing, and one at a moment waits MomentSeconds into it,
/// so the player sees the panel before it is covered, and comes to nothing if the moment
/// ends meanwhile (the menu's start button asks as it leaves for a run). A splash, which
/// belongs to the start, and a rewarded video, which the player asks for, are not held back.
/// A rewarded video is always served: it can be closed at any time, but reports `Finished`
/// only once it has run to its end, and then stays a moment to say so before it closes
/// itself.
class HouseAdverts final : public AdvertService {
public:
    enum class Kind { Splash, FullScreenVideo, RewardedVideo };
    static constexpr double SplashSeconds = 3, FullScreenSeconds = 6, FullScreenClosableAfter = 3, FullScreenEvery = 180,
                            RewardedSeconds = 10, RewardedThanksSeconds = 2.5, MomentSeconds = 1;

    /// What shows now.
    struct Showing {
        Kind kind;
        int card;             ///< which of the game's adverts, counting up from 0 with each shown
        double secondsLeft;   ///< until it ends (a rewarded video: until it pays)
        bool closable;
        bool rewarded;        ///< a rewarded video that has run to its end
    };

    void LoadSplash() override;
    void LoadFullScreenVideo() override;
    void ShowFullScreenVideo() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    /// A rewarded video the host shows for itself (the mission mode's video button): run to
    /// its end it calls `paid`; the game's rewarded listener hears nothing of it.
    void ShowRewardedVideoFor(std::function<void()> paid);

    /// Whether the game is at a moment a full-screen advert may come (see above); none set:
    /// always. Called from the game's thread, at requests and in Tick.
    void SetMomentCheck(std::function<bool()> check) { atMoment_ = std::move(check); }
    bool AtMoment() const { return !atMoment_ || atMoment_(); }
    /// A full-screen video waits for its moment to last.
    bool Waiting() const { return waitedFor_.has_value(); }

    void Tick(double seconds);
    /// The player's close button; ignored while the advert cannot be closed yet.
    void Close();
    const std::optional<Showing>& Current() const { return showing_; }

private:
    void Show(Kind kind, double length);
    /// Counts an accepted full-screen video's wait; true when it has just begun to show.
    bool WaitForTheMoment(double seconds);
    void End();
    void Rewarded(RewardedEvent event);

    bool fullScreenLoaded_ = false, rewardedLoaded_ = false;
    std::optional<Showing> showing_;
    std::function<void()> paid_;  // set while the host's own rewarded video shows
    std::function<bool()> atMoment_;
    std::optional<double> waitedFor_;  // how long an accepted full-screen video has waited
    double shownFor_ = 0;
    double sinceFullScreen_ = 0;  // real time since the last full-screen video, or since the start
    int nextCard_ = 0;
};

}  // namespace prowl
