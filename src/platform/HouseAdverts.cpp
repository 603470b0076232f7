// HouseAdverts: loading, showing, the countdown, closing and the rewarded video's events.
#include "platform/HouseAdverts.h"

namespace prowl {

// Runs a single advert slot: Show fills showing_, Tick counts it down, and End empties it. A
// request for a full-screen video passes through waitedFor_ first, and Tick starts the video only
// once the moment has lasted long enough. Rewarded sends a rewarded video's later events either to
// the paid callback or to the game's listener. Time moves only through Tick, and End may be called
// only while an advert shows.
void HouseAdverts::LoadSplash() {
    if (!showing_) Show(Kind::Splash, SplashSeconds);
}

void HouseAdverts::LoadFullScreenVideo() {
    if (sinceFullScreen_ >= FullScreenEvery) fullScreenLoaded_ = true;
}

void HouseAdverts::ShowFullScreenVideo() {
    if (!fullScreenLoaded_ || showing_ || Waiting() || !AtMoment()) return;
    fullScreenLoaded_ = false;
    waitedFor_ = 0;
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

// With paid_ set the game's listener is bypassed: Finished calls paid_, and Closed is dropped.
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
    if (Waiting() && WaitForTheMoment(seconds)) return;   // it starts with the next tick
    if (!showing_) return;
    Showing& s = *showing_;
    shownFor_ += seconds;
    s.secondsLeft -= seconds;
    if (s.kind == Kind::FullScreenVideo && shownFor_ >= FullScreenClosableAfter) s.closable = true;
    if (s.kind == Kind::RewardedVideo && !s.rewarded && s.secondsLeft <= 0) {
        s.rewarded = true;
        // The countdown starts again for the thanks, so a video nobody closes ends after about 10
        // + 2.5 seconds.
        s.secondsLeft = RewardedThanksSeconds;
        Rewarded(RewardedEvent::Finished);
        return;
    }
    if (s.secondsLeft <= 0) End();
}

bool HouseAdverts::WaitForTheMoment(double seconds) {
    // A rewarded video the player asked for meanwhile takes its place.
    if (showing_ || !AtMoment()) {
        waitedFor_.reset();
        return false;
    }
    *waitedFor_ += seconds;
    if (*waitedFor_ < MomentSeconds) return false;
    waitedFor_.reset();
    // Reset when the video starts, not at the request, so a wait that comes to nothing does not
    // hold back the next load.
    sinceFullScreen_ = 0;
    Show(Kind::FullScreenVideo, FullScreenSeconds);
    return true;
}

void HouseAdverts::Close() {
    if (showing_ && showing_->closable) End();
}

void HouseAdverts::End() {
    const bool rewardedVideo = showing_->kind == Kind::RewardedVideo;
    showing_.reset();
    // paid_ must still be set here, or the game's listener would hear Closed for the host's own
    // video.
    if (rewardedVideo) Rewarded(RewardedEvent::Closed);
    paid_ = nullptr;
}

}  // namespace prowl
