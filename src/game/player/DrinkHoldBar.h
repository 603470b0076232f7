// DrinkHoldBar: the first stretch of the drink's hold bar, filling over the wait before the drink bar does.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class DrinkListener;
class Image;

/// Beside the drink button's drink bar, on the bar's left: `fill` shows how much of the
/// listener's wait (`e` seconds of holding before the drink bar starts) has passed, so one
/// bar, this stretch then the drink bar, moves from the first moment of a hold to the moment
/// thirst fills. It empties with the hold.
class DrinkHoldBar : public Behaviour {
    PROWL_COMPONENT(DrinkHoldBar, Behaviour)
public:
    Ref<DrinkListener> listener;
    Ref<Image> fill;

    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
