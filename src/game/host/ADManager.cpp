// ADManager: becomes the live manager on creation and takes the advert requests.
#include "game/host/ADManager.h"

namespace prowl {

void ADManager::Awake() {
    if (!instacne) instacne = this;
}

void ADManager::ShowLoadNativeAd() {}

void ADManager::ShowFullScreanVideo() {}

void ADManager::Bind(Binder& b) {
    b.Operation("ShowLoadNativeAd", &ADManager::ShowLoadNativeAd);
    b.Operation("ShowFullScreanVideo", &ADManager::ShowFullScreanVideo);
}

}  // namespace prowl
