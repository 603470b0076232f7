// MissionObjective: what the objective behaviours share: the mission win and the zone that reacts once.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Collider;
class GameObject;

/// The mission win: LevelWinFunction of the LevelMasterHandler on the object tagged
/// "Levels". Without one it logs and does nothing.
void CallMissionWin();
/// Shows or hides a referenced object; an empty reference does nothing.
void ShowObject(const Ref<GameObject>& object, bool shown);

/// An objective zone: a trigger volume on its object that reacts to the entry of the object
/// tagged "Player" while `once` is true. `once` starts true and is cleared at that first
/// reaction, so a second entry does nothing. Its `gamewin` calls the mission win; the zones
/// schedule it by name.
class PlayerZone : public Behaviour {
    PROWL_COMPONENT(PlayerZone, Behaviour)
public:
    bool once = true;

    void OnTriggerEnter(Collider& other) override;
    void gamewin();
    static void Bind(Binder& b);

protected:
    /// The first entry of the player, after `once` has been cleared.
    virtual void Entered() = 0;
};

}  // namespace prowl
