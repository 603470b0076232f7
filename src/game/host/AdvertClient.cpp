// AdvertClient: requests to the advert service and the rewarded video's events.
#include "game/host/AdvertClient.h"

#include "engine/Handle.h"
#include "game/host/ADManager.h"
#include "game/modes/SkinsManager.h"

namespace prowl {
namespace {

// Passes advert requests to the service and follows one rewarded video at a time through its
// events. LoadRewardVideo sets `requested_`, the Loaded event sets `held_`, ShowRewardVideo needs
// `held_`, and Closed clears both so that the next video can be requested.
void NativeAdvert() {
    if (ADManager* manager = ADManager::instacne.Get()) manager->ShowLoadNativeAd();
}

}  // namespace

void AdvertClient::LoadSplash() { Adverts::Service().LoadSplash(); }

void AdvertClient::ShowFullScreenVideo() {
    AdvertService& service = Adverts::Service();
    service.LoadFullScreenVideo();
    service.ShowFullScreenVideo();
}

void AdvertClient::LoadRewardVideo(std::string_view code) {
    // Set before the check for a pending request: a second call with "0" while a video asked for
    // with "1" is pending loads nothing new, but Finished then acts on "0".
    rewardCode = code;
    if (requested_) return;
    requested_ = true;
    AdvertService& service = Adverts::Service();
    // The events of this video come back here while this client lives.
    service.SetRewardedListener([self = Ref<AdvertClient>(this)](RewardedEvent event) {
        if (AdvertClient* client = self.Get()) client->OnRewarded(event);
    });
    // Comes after the listener is set, so an event raised during the call already has a receiver.
    service.LoadRewardedVideo();
}

void AdvertClient::ShowRewardVideo() {
    if (held_) Adverts::Service().ShowRewardedVideo();
}

void AdvertClient::OnRewarded(RewardedEvent event) {
    switch (event) {
    // Counts only while a request is open, and returns at once, so loading alone asks for no
    // native advert.
    case RewardedEvent::Loaded: held_ = requested_; return;
    case RewardedEvent::Shown: break;
    case RewardedEvent::Finished:
        // Code "0" is the skin shop's gold-shortage video: 200 gold, and the panel closes.
        if (rewardCode == "0")
            if (SkinsManager* shop = SkinsManager::instacne.Get()) shop->GetVideoSucces();
        break;
    case RewardedEvent::Closed:
        requested_ = false;
        held_ = false;
        break;
    }
    // Reached after Shown, Finished and Closed, so one video watched to its end makes this request
    // three times.
    NativeAdvert();
}

void AdvertClient::Bind(Binder& b) {
    b.Field("rewardCode", &AdvertClient::rewardCode);
    b.ReadOnly("HoldsRewardVideo", &AdvertClient::HoldsRewardVideo);
    b.Operation("LoadSplash", &AdvertClient::LoadSplash);
    b.Operation("ShowFullScreenVideo", &AdvertClient::ShowFullScreenVideo);
    b.Operation("LoadRewardVideo", &AdvertClient::LoadRewardVideo);
    b.Operation("ShowRewardVideo", &AdvertClient::ShowRewardVideo);
}

}  // namespace prowl
