// ToastExample: shows the platform's toast "This is a Toast".
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Nothing in the game calls it; a button or a message may.
class ToastExample : public Behaviour {
    PROWL_COMPONENT(ToastExample, Behaviour)
public:
    /// The short on-screen message "This is a Toast", for the short duration.
    void Toast();
    static void Bind(Binder& b);
};

}  // namespace prowl
