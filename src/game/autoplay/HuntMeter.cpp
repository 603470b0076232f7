// HuntMeter: the animals' tracks, the player's meals and deaths.
#include "game/autoplay/HuntMeter.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/player/Move.h"
#include "game/wildlife/Animal.h"
#include "game/wildlife/PlayerLookup.h"
#include "game/wildlife/Water.h"

namespace prowl {

// Builds its figures by polling: every frame the animals of each kind are found by tag and
// compared with the track kept under their object serial, and the player's flags are compared with
// those of the frame before. A count rises only when a flag or state turns on, so a state that
// lasts counts once. Places are sampled on the slower look, while kills, meals and deaths are
// checked every frame.
void HuntMeter::Update() {
    figures_.seconds += Time::DeltaTime();
    bool look = figures_.seconds >= nextLook_;
    if (look) nextLook_ = figures_.seconds + SampleEvery;
    World& world = GetWorld();
    for (WildKind kind : AllWildKinds)
        for (GameObject* o : world.FindAllWithTag(TraitsOf(kind).tag))
            if (Animal* animal = o->Get<Animal>()) Watch(*animal, look);
    // Tracks whose animal handle has become empty go; what they counted stays in `figures_`.
    if (look) std::erase_if(tracks_, [](const auto& entry) { return !entry.second.animal; });
    WatchPlayer();
}

void HuntMeter::Watch(Animal& animal, bool look) {
    auto [entry, added] = tracks_.try_emplace(animal.Object().Serial());
    Track& t = entry->second;
    if (added) {
        t.animal = animal;
        // An animal first met dead starts as dead, so it counts neither as an animal nor as a
        // kill.
        t.dead = animal.isDie;
        if (!t.dead) ++figures_.animals;
    }
    if (animal.isDie && !t.dead) {
        t.dead = true;
        ++figures_.kills;
        if (figures_.firstKill < 0) figures_.firstKill = figures_.seconds;
    }
    if (!look || t.dead) return;

    Vec3 at = animal.Object().Position();
    float depth = Water::DepthAt(at);
    if (depth > 0 && !t.wet) {
        t.wet = true;
        ++figures_.wet;
    }
    if (depth > animal.wadeDepth && !t.inWater) {
        t.inWater = true;
        ++figures_.inWater;
    }

    const Animator* animator = animal.anm.Get();
    if (!animator || !animator->GetBool("walk")) {
        // One look without the walk flag ends the walk, so the next one needs a full window of its
        // own.
        t.walking.clear();
        return;
    }
    t.walking.push_back({figures_.seconds, at});
    // Keep the latest place that is at least a window old at the front.
    while (t.walking.size() > 1 && t.walking[1].time <= figures_.seconds - StuckWindow) t.walking.pop_front();
    // With looks exactly 0.5 s apart, a walk first sampled at 3.0 s is first judged at 13.0 s; at
    // 13.5 s the 3.5 s place has become the front.
    const Sample& start = t.walking.front();
    if (!t.stuck && start.time <= figures_.seconds - StuckWindow && Distance(start.position, at) < StuckDistance) {
        t.stuck = true;
        ++figures_.stuck;
    }
}

void HuntMeter::WatchPlayer() {
    GameObject* player = PlayerLookup::Find();
    Move* move = player ? player->Get<Move>() : nullptr;
    // A new player object's flags are taken as they stand, so one found already eating or dead
    // adds no meal or death.
    if (player != player_.Get()) {
        player_ = player;
        wasEating_ = move && move->isEat;
        wasDead_ = move && move->isFirstDie;
    }
    if (!move) return;
    if (move->isEat && !wasEating_) ++figures_.meals;
    if (move->isFirstDie && !wasDead_) ++figures_.deaths;
    wasEating_ = move->isEat;
    wasDead_ = move->isFirstDie;
}

}  // namespace prowl
