// RandomSpawn: the floors, the order and the placement ranges of the six kinds.
#include "game/wildlife/RandomSpawn.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "game/player/Ground.h"
#include "game/wildlife/PlayerLookup.h"
#include "game/wildlife/Water.h"

namespace prowl {
namespace {

struct KindRule {
    const char* tag;
    size_t floor;            // one more is added while the count is at or below it
    int xMin, xMax, zMin, zMax;  // offsets from the player; upper bounds excluded
};

constexpr KindRule Rules[] = {
    {"bear", 1, -150, 250, -150, 350},
    {"pig", 2, -100, 130, -210, 120},
    {"wolf", 2, -100, 160, -180, 190},
    {"goat", 2, -130, 120, -14, 140},
    {"bull", 2, -122, 110, -54, 140},
    {"dear", 2, -192, 160, -134, 140},
};

// Draws for one animal before the spawner gives up until the next frame.
constexpr int MaxTries = 24;

// Where an animal can stand: on the map, out of the water and clear of rocks, trunks and
// other bodies (the ground itself aside).
bool IsFreeSpot(Vec3 spot) {
    Vec3 onMap = Ground::ClampToArea(spot);
    if (std::fabs(onMap.x - spot.x) > 0.01f || std::fabs(onMap.z - spot.z) > 0.01f || Water::DepthAt(spot) > 0) return false;
    for (Collider* c : Physics::OverlapSphere(spot + Vec3{0, 0.9f, 0}, 0.8f, QueryTriggers::Ignore))
        if (!dynamic_cast<TerrainCollider*>(c)) return false;
    return true;
}

}  // namespace

void RandomSpawn::Update() {
    player = PlayerLookup::Find();
    if (!player) {
        if (!warnedNoPlayer_) Debug::Log("RandomSpawn no object tagged Player");
        warnedNoPlayer_ = true;
        return;
    }
    warnedNoPlayer_ = false;
    World& world = GetWorld();
    // Counted first, all six, then added in order: a kind added now is not seen below.
    size_t counts[KindCount];
    for (int k = 0; k < KindCount; ++k) counts[k] = world.CountWithTag(Rules[k].tag);
    if (counts[Bear] <= Rules[Bear].floor) InitialtBears();
    if (counts[Pig] <= Rules[Pig].floor) InitialtPigs();
    if (counts[Wolf] <= Rules[Wolf].floor) InitialtWolf();
    if (counts[Goat] <= Rules[Goat].floor) InitialtGoat();
    if (counts[Bull] <= Rules[Bull].floor) InitialtBull();
    if (counts[Deer] <= Rules[Deer].floor) InitialtDear();
}

void RandomSpawn::InitialtBears() { Create(Bear, bear); }
void RandomSpawn::InitialtPigs() { Create(Pig, pig); }
void RandomSpawn::InitialtWolf() { Create(Wolf, wolf); }
void RandomSpawn::InitialtGoat() { Create(Goat, goat); }
void RandomSpawn::InitialtBull() { Create(Bull, bull); }
void RandomSpawn::InitialtDear() { Create(Deer, dear); }

void RandomSpawn::Create(Kind kind, const std::string& templateName) {
    GameObject* target = player.Get();
    if (!target) return;
    // Checked first so that a missing template is reported once, not every frame.
    if (!Templates::Has(templateName)) {
        if (!warnedNoTemplate_[kind]) Debug::Log("RandomSpawn no template " + templateName);
        warnedNoTemplate_[kind] = true;
        return;
    }
    warnedNoTemplate_[kind] = false;
    const KindRule& rule = Rules[kind];
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        int x = Random::Range(rule.xMin, rule.xMax);
        int z = Random::Range(rule.zMin, rule.zMax);
        Vec3 spot = target->Position() + Vec3{float(x), 0, float(z)};
        if (auto ground = Ground::HeightAt(spot)) {
            spot.y = *ground;
            if (!IsFreeSpot(spot)) continue;
        }
        Instantiate(*Templates::Load(templateName), spot, Object().Rotation())
            .SetName(templateName + std::to_string(++made_[kind]));
        warnedNoPlace_[kind] = false;
        return;
    }
    if (!warnedNoPlace_[kind]) Debug::Log("RandomSpawn no dry free place for " + std::string(rule.tag) + " around the player");
    warnedNoPlace_[kind] = true;
}

void RandomSpawn::Bind(Binder& b) {
    b.Field("bear", &RandomSpawn::bear);
    b.Field("pig", &RandomSpawn::pig);
    b.Field("wolf", &RandomSpawn::wolf);
    b.Field("goat", &RandomSpawn::goat);
    b.Field("bull", &RandomSpawn::bull);
    b.Field("dear", &RandomSpawn::dear);
    b.Operation("InitialtBears", &RandomSpawn::InitialtBears);
    b.Operation("InitialtPigs", &RandomSpawn::InitialtPigs);
    b.Operation("InitialtWolf", &RandomSpawn::InitialtWolf);
    b.Operation("InitialtGoat", &RandomSpawn::InitialtGoat);
    b.Operation("InitialtBull", &RandomSpawn::InitialtBull);
    b.Operation("InitialtDear", &RandomSpawn::InitialtDear);
}

}  // namespace prowl
