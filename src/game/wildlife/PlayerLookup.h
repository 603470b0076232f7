// PlayerLookup: the object tagged "Player", looked up once per frame for every animal.
#pragma once

#include "engine/GameObject.h"
#include "engine/WorldService.h"

namespace prowl {

class GameObject;
class World;

/// Every animal and the spawner ask for the player each frame; the first question of a
/// frame looks it up by tag and the others share the answer, unless the object has been
/// deactivated since, which is asked again. The answer is kept only from the start to the
/// end of one frame, in which no object is taken apart (destruction waits for the frame's
/// end), so a plain pointer is safe to share.
class PlayerLookup : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Gameplay; }
    explicit PlayerLookup(World& world) : world_(world) {}
    void BeginFrame(World&) override { looked_ = false; }
    void EndFrame(World&) override { looked_ = false; }
    /// The first active object tagged "Player", or null.
    GameObject* Player() {
        if (looked_ && (!player_ || player_->ActiveInHierarchy())) return player_;
        return LookUp();
    }
    /// The current world's.
    static GameObject* Find();

private:
    GameObject* LookUp();

    World& world_;
    GameObject* player_ = nullptr;
    bool looked_ = false;
};

}  // namespace prowl
