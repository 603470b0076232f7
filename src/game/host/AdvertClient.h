// AdvertClient: the game's side of the advert service: its requests, the held rewarded video and its reward code.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "platform/AdvertService.h"

namespace prowl {

/// Sits beside ADManager (its `example`) and forwards requests to the installed advert
/// service. Rewarded videos are bound to buttons: one passes a reward code to
/// LoadRewardVideo, another calls ShowRewardVideo. A loaded video is held until a rewarded
/// video closes; a load request while one is held (or still loading) loads nothing, but its
/// reward code replaces the remembered one. Watched to the end, code "0" pays the gold-shortage
/// reward; every rewarded event (shown, watched, closed) also asks for a native advert.
class AdvertClient : public Behaviour {
    PROWL_COMPONENT(AdvertClient, Behaviour)
public:
    /// The code of the last rewarded-video request; it decides the pay-out.
    std::string rewardCode;

    void LoadSplash();
    /// Loads a full-screen video and shows what is loaded at once, without waiting.
    void ShowFullScreenVideo();
    void LoadRewardVideo(std::string_view code);
    /// Plays the held rewarded video; nothing when none is held.
    void ShowRewardVideo();

    bool HoldsRewardVideo() const { return held_; }

    static void Bind(Binder& b);

private:
    void OnRewarded(RewardedEvent event);

    bool requested_ = false;  // a load was asked for and its video not yet closed
    bool held_ = false;       // the loaded video, until it closes
};

}  // namespace prowl
