// ADManager: the advertising manager's entry points that gameplay sends its requests to.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

/// The first manager created becomes `instacne`; senders go through it, so a scene without
/// an advertising manager requests nothing.
class ADManager : public Behaviour {
    PROWL_COMPONENT(ADManager, Behaviour)
public:
    /// The live advertising manager; empty while none exists.
    static inline Ref<ADManager> instacne;

    void Awake() override;
    /// The native-advert request: an empty operation by design (pause and advert events call it).
    void ShowLoadNativeAd();
    /// The full-screen video request of the menu and the level objective.
    void ShowFullScreanVideo();

    static void Bind(Binder& b);
};

}  // namespace prowl
