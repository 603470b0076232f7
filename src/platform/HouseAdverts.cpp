// HouseAdverts: loading, showing, the countdown, closing and the rewarded video's events.
#include "platform/HouseAdverts.h"

namespace prowl {

void HouseAdverts::LoadSplash() {
    if (!showing_) Show(Kind::Splash, SplashSeconds);
}

void HouseAdverts::LoadFullScreenVideo() {
    if (sinceFullScreen_ >= FullScreenEvery) fullScreenLoaded_ = true;
}

void HouseAdverts::ShowFullScreenVideo() {
    if (!fullScreenLoaded_ || showing_) return;
    fullScreenLoaded_ = false;
    sinceFullScreen_ = 0;
    Show(Kind::FullScreenVideo, FullScreenSeconds);
}

void HouseAdverts::LoadRewardedVideo() {
    rewardedLoaded_ = true;
    Report(RewardedEvent::Loaded);
}

void HouseAdverts::ShowRewardedVideo() {
    if (!rewardedLoaded_) return;
    rewardedLoaded_ = false;
    // A rewarded video waits for nothing: it takes the place of an advert still showing.
    showing_.reset();
    paid_ = nullptr;
    Show(Kind::RewardedVideo, RewardedSeconds);
    Report(RewardedEvent::Shown);
}

void HouseAdverts::ShowRewardedVideoFor(std::function<void()> paid) {
    showing_.reset();
    paid_ = std::move(paid);
    Show(Kind::RewardedVideo, RewardedSeconds);
}

void HouseAdverts::Rewarded(RewardedEvent event) {
    if (!paid_) Report(event);
    else if (event == RewardedEvent::Finished) paid_();
}

void HouseAdverts::Show(Kind kind, double length) {
    showing_ = Showing{kind, nextCard_++, length, kind != Kind::FullScreenVideo, false};
    shownFor_ = 0;
}

void HouseAdverts::Tick(double seconds) {
    if (seconds <= 0) return;
    sinceFullScreen_ += seconds;
    if (!showing_) return;
    Showing& s = *showing_;
    shownFor_ += seconds;
    s.secondsLeft -= seconds;
    if (s.kind == Kind::FullScreenVideo && shownFor_ >= FullScreenClosableAfter) s.closable = true;
    if (s.kind == Kind::RewardedVideo && !s.rewarded && s.secondsLeft <= 0) {
        s.rewarded = true;
        s.secondsLeft = RewardedThanksSeconds;
        Rewarded(RewardedEvent::Finished);
        return;
    }
    if (s.secondsLeft <= 0) End();
}

void HouseAdverts::Close() {
    if (showing_ && showing_->closable) End();
}

void HouseAdverts::End() {
    const bool rewardedVideo = showing_->kind == Kind::RewardedVideo;
    showing_.reset();
    if (rewardedVideo) Rewarded(RewardedEvent::Closed);
    paid_ = nullptr;
}

}  // namespace prowl
