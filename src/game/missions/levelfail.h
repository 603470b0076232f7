// levelfail: a failure zone: the player entering it stops the game and shows the game-over panel.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// A trigger volume (the river, the sea, fire). At every entry of the object tagged
/// "Player" while the game-over panel is not showing: time stands still and `gameover`
/// shows. It has no once-only flag: after the panel has been hidden it reacts again.
class levelfail : public Behaviour {
    PROWL_COMPONENT(levelfail, Behaviour)
public:
    Ref<GameObject> gameover;  ///< the game-over panel

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace prowl
