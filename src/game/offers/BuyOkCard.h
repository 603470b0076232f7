// BuyOkCard: the confirmation card a taken gift shows, gone by itself.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

class Routine;

/// Removes its object `seconds` of real time after its first frame: gifts are also taken
/// on the pause panel, where game time stands still.
class BuyOkCard : public Behaviour {
    PROWL_COMPONENT(BuyOkCard, Behaviour)
public:
    float seconds = 1.5f;

    void Start() override;
    static void Bind(Binder& b);

private:
    Routine Expire();
};

}  // namespace prowl
