// ADManager: the advertising manager that every advert request of the game goes through.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "game/host/AdvertClient.h"

namespace prowl {

/// The first manager created becomes `instacne` and survives every scene change; a later
/// copy removes its object. Senders go through `instacne`, so a scene without a manager
/// requests nothing. Every request returns at once and reports nothing back.
class ADManager : public Behaviour {
    PROWL_COMPONENT(ADManager, Behaviour)
public:
    /// The live advertising manager; empty while none exists.
    static inline Ref<ADManager> instacne;
    /// 1 after a level button, 0 after the skin shop's video button; nothing reads it.
    static inline int VideoNum = 0;

    /// The client through which adverts are requested, set in the scene.
    Ref<AdvertClient> example;

    void Awake() override;
    /// Loads a splash advert, shown once it is loaded.
    void ShowLoadSplashAd();
    /// Loads a full-screen video and shows it at once; the game goes on meanwhile.
    void ShowFullScreanVideo();
    /// Empty by design.
    void ShowReward();
    /// The native-advert request: empty by design (pause and the rewarded events call it).
    void ShowLoadNativeAd();

    static void Bind(Binder& b);

private:
    AdvertClient* Client();
};

}  // namespace prowl
