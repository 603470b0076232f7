// Quen_UpdateGold: a label that shows the second gold ledger.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Every frame, writes the "Gold" balance into the text on its own object (creating the
/// balance as 0 on a fresh install).
class Quen_UpdateGold : public Behaviour {
    PROWL_COMPONENT(Quen_UpdateGold, Behaviour)
public:
    void Update() override;
};

}  // namespace prowl
