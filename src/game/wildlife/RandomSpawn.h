// RandomSpawn: keeps the world stocked with at least 2 bears and 3 of every other kind.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// Every frame it counts the objects tagged "bear", "pig", "wolf", "goat", "bull" and "dear"
/// (carcasses count until they are gone) and, in that order, adds one animal of each kind at
/// or below its floor (1 bear, 2 of the others) from the kind's template: at the player's
/// position plus a random (x, 0, z) from the kind's ranges, with the spawner's rotation.
/// On a terrain the animal stands on the ground there, and a spot off the map, in water or
/// in a rock, a trunk or another body is drawn again (up to 24 times a frame; the next frame
/// tries anew), so the floors hold on dry land. Without a terrain it keeps the player's height.
/// The copies are numbered by kind in the order it makes them ("bear1", "bear2", … from the
/// template's name), never reusing a number, so animals about at once keep names of their own.
class RandomSpawn : public Behaviour {
    PROWL_COMPONENT(RandomSpawn, Behaviour)
public:
    /// Template names, one per kind.
    std::string bear = "bear";
    std::string pig = "pig";
    std::string wolf = "wolf";
    std::string goat = "goat";
    std::string bull = "bull";
    std::string dear = "dear";
    Ref<GameObject> player;   ///< the object tagged "Player", looked up every frame

    void Update() override;
    void InitialtBears();
    void InitialtPigs();
    void InitialtWolf();
    void InitialtGoat();
    void InitialtBull();
    void InitialtDear();
    static void Bind(Binder& b);

private:
    enum Kind { Bear, Pig, Wolf, Goat, Bull, Deer, KindCount };
    void Create(Kind kind, const std::string& templateName);

    int made_[KindCount] = {};
    bool warnedNoTemplate_[KindCount] = {};
    bool warnedNoPlace_[KindCount] = {};
    bool warnedNoPlayer_ = false;
};

}  // namespace prowl
