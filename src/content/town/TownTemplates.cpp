// Town templates: people, cars, trees and effects, with their colliders and behaviours.
#include "content/town/TownTemplates.h"

#include "content/ModelObjects.h"
#include "content/effects/Spray.h"
#include "content/town/MissionSounds.h"
#include "content/town/TownArt.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/missions/CarDriver.h"
#include "game/missions/ObjectDestruction.h"
#include "game/missions/PadestrianHandler.h"

namespace prowl {
namespace {

// Builds the town's pedestrians, cars and trees on a root object that the caller has already
// spawned, and registers the same builders as templates with a random look. A builder tags the
// root, adds the model or mesh from the town's art and then the colliders and behaviours.
// Pedestrians and cars also carry an inactive effect as a child, to be switched on when they are
// hit or destroyed. The root needs its final name first, since names of children are made from it.
constexpr float Awareness = 8;

void HitEffect(GameObject& effect) {
    effect.SetLocalPosition({0, 1.1f, 0});
    // At 140 particles a second, each living 0.4 s, about 56 are alive at once, within the limit
    // of 90.
    AddSpray(effect, {.rate = 140, .lifetime = 0.4f, .speed = 3, .spread = 80, .gravity = 7, .size = 0.14f,
                      .endSize = 0.05f, .start = Color::Rgb(210, 24, 24), .end = {0.5f, 0.02f, 0.02f, 0},
                      .maxParticles = 90});
}

void Explosion(GameObject& effect) {
    effect.SetLocalPosition({0, 1, 0});
    // About 144 particles are alive at once (160 × 0.9), below the limit of 220. The particles
    // triple in size while they fade out.
    AddSpray(effect, {.rate = 160, .lifetime = 0.9f, .speed = 5, .spread = 70, .radius = 0.8f, .gravity = -1.5f,
                      .drag = 1.2f, .size = 0.6f, .endSize = 1.8f, .start = Color::Rgb(255, 130, 30),
                      .end = {0.3f, 0.08f, 0.02f, 0}, .additive = true, .maxParticles = 220});
}

void AttackParticles(GameObject& root) {
    // One burst of 30 particles, with no rate given.
    AddSpray(root, {.lifetime = 0.45f, .speed = 4, .spread = 60, .radius = 0.3f, .gravity = 4, .drag = 2,
                    .size = 0.22f, .endSize = 0.05f, .start = Color::Rgb(255, 236, 160), .end = {0.8f, 0.7f, 0.5f, 0},
                    .additive = true, .maxParticles = 40, .burst = 30});
    // The delay outlasts the particles' 0.45 s, so the last have faded before the object goes.
    root.GetWorld().Destroy(root, 0.6f);
}

}  // namespace

// Renames direct children and leaves deeper parts alone. A second call would put the name in front
// again, so it should run once, after the children exist.
void NameAfterOwner(GameObject& owner) {
    for (GameObject* part : owner.Children()) part->SetName(owner.Name() + part->Name());
}

void BuildPedestrian(GameObject& root, int look) {
    const TownArt& art = TownAssets();
    World& w = root.GetWorld();
    root.SetTag("Pedestrians");
    // Several may be hit at once, so the effect carries the person's name; the model's parts
    // keep theirs, the paths the animator's clips move.
    GameObject& hit = w.Spawn(root.Name() + "HitEffect", &root);
    HitEffect(hit);
    // The effect stays off until someone is hit; an active one would spray from the start.
    hit.SetActive(false);
    // A look beyond the list wraps round: with six models, look 13 takes index 1. The list must
    // not be empty. The model comes after the effect, which keeps the effect the first child.
    SpawnModel(art.people[static_cast<size_t>(look) % art.people.size()], root);
    root.Add<CharacterController>([](CharacterController& c) {
        // The centre is about half the height, which puts the bottom of the capsule at the
        // person's feet.
        c.radius = 0.3f;
        c.height = 1.75f;
        c.center = {0, 0.88f, 0};
    });
    // A trigger, so it reports who comes near without blocking them; the controller above does the
    // colliding.
    root.Add<SphereCollider>([](SphereCollider& s) {
        s.isTrigger = true;
        s.radius = Awareness;
        s.center = {0, 0.9f, 0};
    });
    root.Add<Animator>([&](Animator& a) { a.controller = art.personController; });
    root.Add<PadestrianHandler>();
}

void BuildCar(GameObject& root, int paint, const std::vector<Vec3>& route, int next) {
    const TownArt& art = TownAssets();
    World& w = root.GetWorld();
    root.SetTag("car");
    GameObject& blast = w.Spawn("Explosion", &root);
    Explosion(blast);
    blast.SetActive(false);
    SpawnModel(art.cars[static_cast<size_t>(paint) % art.cars.size()], root);
    // Runs once the blast and the model are both in place, so "ParkedCar3" also owns
    // "ParkedCar3Explosion". Code that looks for a part by name has to include the owner's.
    NameAfterOwner(root);
    const bool driving = !route.empty();
    root.Add<Rigidbody>([&](Rigidbody& body) {
        body.mass = 1;
        // A driven car is moved by CarDriver and not by forces; a parked one is a dynamic body
        // that a push can move.
        body.isKinematic = driving;
        body.drag = 0.2f;
    });
    root.Add<BoxCollider>([](BoxCollider& box) {
        box.size = {1.8f, 1.3f, 4.2f};
        box.center = {0, 0.8f, 0};
    });
    // Reaches 0.4 m past the solid box at the sides and ends, so whatever touches the car is
    // already inside the trigger.
    root.Add<BoxCollider>([](BoxCollider& box) {
        box.isTrigger = true;
        box.size = {2.6f, 1.8f, 5};
        box.center = {0, 0.9f, 0};
    });
    root.Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
    root.Add<ObjectDestruction>([&](ObjectDestruction& o) {
        // The blast is handed over by reference, so its changed name does not matter.
        o.explosion = blast;
        o.explode = MissionSoundClips().explosion;
    });
    if (driving)
        root.Add<CarDriver>([&](CarDriver& d) {
            d.route = route;
            d.next = next;
        });
}

void BuildTree(GameObject& root, int variant) {
    const TownArt& art = TownAssets();
    root.SetTag("tree");
    root.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = art.trees[static_cast<size_t>(variant) % art.trees.size()]; });
    // Covers the trunk alone, from the ground to 3.2 m, so one can walk beneath the crown.
    root.Add<BoxCollider>([](BoxCollider& box) {
        box.size = {0.6f, 3.2f, 0.6f};
        box.center = {0, 1.6f, 0};
    });
}

void RegisterTownTemplates() {
    // The builders wrap the number they are given, so any draw from this range picks a valid look.
    Templates::Register({"Pedestrian", [](GameObject& o) { BuildPedestrian(o, Random::Range(0, TownArt::Looks)); }});
    Templates::Register({"Car", [](GameObject& o) { BuildCar(o, Random::Range(0, TownArt::Paints)); }});
    Templates::Register({"Tree", [](GameObject& o) { BuildTree(o, Random::Range(0, 6)); }});
    Templates::Register({"AttackParticles", AttackParticles});
}

}  // namespace prowl
