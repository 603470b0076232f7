// OrvaPay: the message bridge to the host activity, as far as the game's senders reach it today.
#pragma once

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

    void Awake() override;
    /// A message code for the host ("100" goes with every gift-notice request). Nothing is
    /// forwarded while the bridge has no host connection.
    void qorToJava_msg(std::string_view code);

    static void Bind(Binder& b);
};

}  // namespace prowl
