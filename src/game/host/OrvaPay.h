// OrvaPay: the message bridge to the host activity, as far as the game's senders reach it today.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

/// The bridge behaviour. The first bridge created becomes `Instance`; senders reach it only
/// through `Instance`, so a scene without a bridge simply sends nothing.
class OrvaPay : public Behaviour {
    PROWL_COMPONENT(OrvaPay, Behaviour)
public:
    /// The one live bridge; empty while none exists or after its object is gone.
    static inline Ref<OrvaPay> Instance;

    /// The host's switch for the gold-shop entry points: "0" hides them, any other text
    /// (the empty one included) shows them.
    std::string isShowShop;

    void Awake() override;
    /// The player asked to leave the game; ending it is the host's answer, never the bridge's.
    void qorToJava_exit();
    /// A message code for the host ("100" goes with every gift-notice request). Nothing is
    /// forwarded while the bridge has no host connection.
    void qorToJava_msg(std::string_view code);

    static void Bind(Binder& b);
};

}  // namespace prowl
