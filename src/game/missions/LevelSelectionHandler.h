// LevelSelectionHandler: the level screen takes the locks off the missions won so far.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On the level screen. Each time it opens, the lock overlay (second child) of the first
/// "LevelsUnlocked" mission buttons is hidden. Locks are only ever taken off here.
class LevelSelectionHandler : public Behaviour {
    PROWL_COMPONENT(LevelSelectionHandler, Behaviour)
public:
    std::vector<Ref<GameObject>> levels;  ///< the ten mission buttons, in order

    void OnEnable() override;
    static void Bind(Binder&) {}
};

}  // namespace prowl
