// LvFinal: the level result panel's way out: play the level again or return to the menu.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace prowl {

/// Buttons of the level scene call its operations; nothing else does. Both set the time
/// scale back to 1, so a run left while paused does not start the next one frozen.
class LvFinal : public Behaviour {
    PROWL_COMPONENT(LvFinal, Behaviour)
public:
    std::string curLvName;   ///< the scene active on the first frame

    void Start() override;
    /// Loads `curLvName` again: a fresh run of the same level, "LevelName" being unchanged.
    void Restart();
    /// Loads "Menu".
    void BackToMenu();
    static void Bind(Binder& b);
};

}  // namespace prowl
