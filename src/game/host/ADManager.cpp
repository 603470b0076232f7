// ADManager: the singleton rule and the requests handed to its advert client.
#include "game/host/ADManager.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace prowl {

// Awake settles which manager the game keeps, and the request methods pass calls on to that
// manager's advert client. Client is looked up anew for each request, so an empty handle costs
// only a log line and the request is dropped.
void ADManager::Awake() {
    Debug::Log("!!!!!!!!!!!");
    Debug::Log("____________");
    if (instacne && instacne.Get() != this) {
        Destroy(Object());
        // Leaves before the lines below, so a later copy neither replaces `instacne` nor becomes
        // persistent.
        return;
    }
    instacne = this;
    DontDestroyOnLoad(Object());
}

AdvertClient* ADManager::Client() {
    AdvertClient* client = example.Get();
    if (!client) Debug::Log("ADManager has no advert client; the advert is not requested");
    return client;
}

void ADManager::ShowLoadSplashAd() {
    if (AdvertClient* client = Client()) client->LoadSplash();
}

void ADManager::ShowFullScreanVideo() {
    if (AdvertClient* client = Client()) client->ShowFullScreenVideo();
}

void ADManager::ShowReward() {}

void ADManager::ShowLoadNativeAd() {}

void ADManager::Bind(Binder& b) {
    b.Operation("ShowLoadSplashAd", &ADManager::ShowLoadSplashAd);
    b.Operation("ShowFullScreanVideo", &ADManager::ShowFullScreanVideo);
    b.Operation("ShowReward", &ADManager::ShowReward);
    b.Operation("ShowLoadNativeAd", &ADManager::ShowLoadNativeAd);
}

}  // namespace prowl
