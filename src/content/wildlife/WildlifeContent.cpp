// The wildlife's templates, state machines and hit effect.
#include "content/wildlife/WildlifeContent.h"

#include <algorithm>
#include <array>

#include "content/ModelObjects.h"
#include "content/art/AnimalBuild.h"
#include "content/art/Animals.h"
#include "content/effects/Spray.h"
#include "content/sound/SoundKit.h"
#include "content/world/AnimalArt.h"
#include "engine/GameObject.h"
#include "engine/SceneAssets.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Billboard.h"
#include "game/player/Hit.h"
#include "game/player/HitMove.h"
#include "game/wildlife/AnimalDieLogic.h"
#include "game/wildlife/AnimalHealthBar.h"
#include "game/wildlife/CarcassDetector.h"

namespace prowl {
namespace {

AnimalKind ArtKind(WildKind kind) {
    switch (kind) {
        case WildKind::Deer: return AnimalKind::Deer;
        case WildKind::Pig: return AnimalKind::Pig;
        case WildKind::Goat: return AnimalKind::Goat;
        case WildKind::Bull: return AnimalKind::Bull;
        case WildKind::Wolf: return AnimalKind::Wolf;
        case WildKind::Bear: return AnimalKind::Bear;
    }
    return AnimalKind::Deer;
}

/// What every animal of a kind shares: its state machine and the size of its body.
struct KindArt {
    std::shared_ptr<const AnimatorController> controller;
    Vec3 boxSize;
    Vec3 boxCenter;
    float mass = 1;
    float legLength = 0.5f;   ///< hip to ground, metres: the water it wades in
};

std::shared_ptr<const AnimatorController> BuildController(WildKind kind, const AnimalArt& art) {
    const AnimalTraits& traits = TraitsOf(kind);
    std::string attackFlag(traits.attackFlag);
    bool runs = kind == WildKind::Deer;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool(attackFlag);
    c->AddBool("walk");
    if (runs) c->AddBool("run");
    c->AddTrigger("die");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle", art.Clip("idle"));
    base.AddState("walk", art.Clip("walk"));
    if (runs) base.AddState("run", art.Clip("run"));
    // The attack loops for as long as the flag holds, so every tick of the bite clock in
    // that time finds the animal in "attack".
    auto attack = std::make_shared<AnimationClip>(*art.Clip("attack"));
    attack->loop = true;
    base.AddState("attack", attack);
    base.AddState("die", art.Clip("die"));

    base.AddAnyStateTransition("die").WhenTrigger("die").Blend(0.15f);
    for (const char* from : {"idle", "walk", "run"}) {
        if (!runs && std::string_view(from) == "run") continue;
        base.AddTransition(from, "attack").When(attackFlag, true).Blend(0.1f);
    }
    base.AddTransition("attack", "idle").When(attackFlag, false).Blend(0.2f);
    if (runs) {
        base.AddTransition("idle", "run").When("run", true).Blend(0.15f);
        base.AddTransition("walk", "run").When("run", true).Blend(0.15f);
        base.AddTransition("run", "idle").When("run", false).Blend(0.2f);
    }
    base.AddTransition("idle", "walk").When("walk", true).Blend(0.2f);
    base.AddTransition("walk", "idle").When("walk", false).Blend(0.2f);
    return c;
}

const KindArt& ArtOf(WildKind kind) {
    return SceneAssets::Current().GetOrMake<KindArt>([&] {
        const AnimalArt& art = AnimalArtFor(ArtKind(kind));
        KindArt k;
        k.controller = BuildController(kind, art);
        Bounds b = FlattenModel(art.model).ComputeBounds();
        // A little shorter than the outline, which takes in the tail; at least 0.6 m wide so
        // slim kinds are not missed by a bite from the side.
        k.boxSize = {std::max(b.Size().x, 0.6f), b.Size().y, b.Size().z * 0.9f};
        k.boxCenter = b.Center();
        float volume = k.boxSize.x * k.boxSize.y * k.boxSize.z;
        k.mass = 400 * volume;
        const AnimalBuild build = BuildFor(ArtKind(kind));
        k.legLength = std::min(build.frontLeg, build.backLeg);
        return k;
    }, static_cast<int>(kind));
}

// A dark strip with the red of the health left over it, a little above the animal's back.
void AddHealthBar(GameObject& root, float height) {
    World& w = root.GetWorld();
    static const SpriteHandle plain = Sprite::Generated("white", "white", 4, 4);
    GameObject& bar = w.Spawn("HealthBar", &root);
    bar.SetLocalPosition({0, height, 0});
    auto strip = [&](const char* name, Color color, Vec2 size) -> Billboard& {
        return w.Spawn(name, &bar).Add<Billboard>([&](Billboard& b) {
            b.sprite = plain;
            b.color = color;
            b.size = size;
        });
    };
    Billboard& back = strip("HealthBarBack", Color{0.05f, 0.05f, 0.05f, 0.7f}, {0.9f, 0.14f});
    Billboard& fill = strip("HealthBarFill", Color::Rgb(225, 55, 45), {0.84f, 0.08f});
    root.Add<AnimalHealthBar>([&](AnimalHealthBar& h) {
        h.bar = bar;
        h.back = back;
        h.fill = fill;
    });
}

template <typename Kind, typename Detector>
void BuildAnimal(GameObject& root, WildKind kind) {
    const KindArt& art = ArtOf(kind);
    root.SetTag(std::string(TraitsOf(kind).tag));
    SpawnModel(AnimalArtFor(ArtKind(kind)).model, root);
    root.Add<Kind>([&](Kind& k) { k.wadeDepth = art.legLength; });
    root.Add<Animator>([&](Animator& a) { a.controller = art.controller; });
    root.Add<BoxCollider>([&](BoxCollider& box) {
        box.size = art.boxSize;
        box.center = art.boxCenter;
    });
    // Friction 1 against the ground holds a standing animal on slopes up to 45°, and the
    // drag takes the bounce out of its walk over uneven ground.
    root.Add<Rigidbody>([&](Rigidbody& body) {
        body.mass = art.mass;
        body.useGravity = true;
        body.freezeRotation = true;
        body.friction = 2;
        body.drag = 1;
    });
    root.Add<HitMove>([](HitMove& h) { h.hitPref = HitEffectTemplate; });
    root.Add<AnimalDieLogic>();
    // The detector reaches 1 m out all round at the height of the player's body, and keeps
    // clear of the ground so the terrain never sits inside it. It waits for the player only,
    // so a herd's detectors are never tested against each other or the other animals.
    GameObject& detector = root.GetWorld().Spawn("Detector", &root);
    detector.Add<BoxCollider>([&](BoxCollider& box) {
        box.isTrigger = true;
        box.sensesTag = "Player";
        box.size = {art.boxSize.x + 2, 1.2f, art.boxSize.z + 2};
        box.center = {art.boxCenter.x, 1.1f, art.boxCenter.z};
    });
    detector.Add<Detector>();
    AddHealthBar(root, art.boxCenter.y + art.boxSize.y * 0.5f + 0.35f);
}

void BuildHitEffect(GameObject& root) {
    root.SetLocalPosition({0, 1, 0});
    AddSpray(root, {.rate = 120, .lifetime = 0.35f, .speed = 2.5f, .spread = 70, .gravity = 6, .size = 0.12f,
                    .endSize = 0.04f, .start = Color::Rgb(200, 20, 20), .end = {0.5f, 0.02f, 0.02f, 0},
                    .maxParticles = 80});
    // Heard from the animal bitten.
    root.Add<AudioSource>([](AudioSource& a) {
        a.SetPlayOnAwake(false);
        a.SetSpatial(true);
    });
    root.Add<Hit>([](Hit& h) {
        h.haveSound = true;
        h.spawnSound = WildSounds().Get("hit");
    });
    // The effect removes itself once its spray and sound are over.
    root.GetWorld().Destroy(root, 0.6f);
}

}  // namespace

const char* WildTemplateName(WildKind kind) {
    switch (kind) {
        case WildKind::Deer: return "dear";
        case WildKind::Pig: return "pig";
        case WildKind::Goat: return "goat";
        case WildKind::Bull: return "bull";
        case WildKind::Wolf: return "wolf";
        case WildKind::Bear: return "bear";
    }
    return "";
}

std::shared_ptr<const AnimatorController> WildController(WildKind kind) { return ArtOf(kind).controller; }

const SoundKit& WildSounds() {
    return SceneAssets::Current().GetOrMake<SoundKit>([] { return SoundKit(); });
}

void PrepareWildlife() {
    for (WildKind kind : AllWildKinds) ArtOf(kind);
    WildSounds();
}

void RegisterWildlifeContent() {
    Templates::Register({WildTemplateName(WildKind::Deer), [](GameObject& o) { BuildAnimal<Dear, DectDear>(o, WildKind::Deer); }});
    Templates::Register({WildTemplateName(WildKind::Pig), [](GameObject& o) { BuildAnimal<Pig, DetPig>(o, WildKind::Pig); }});
    Templates::Register({WildTemplateName(WildKind::Goat), [](GameObject& o) { BuildAnimal<Goat, DectGoat>(o, WildKind::Goat); }});
    Templates::Register({WildTemplateName(WildKind::Bull), [](GameObject& o) { BuildAnimal<Bull, DectBull>(o, WildKind::Bull); }});
    Templates::Register({WildTemplateName(WildKind::Wolf), [](GameObject& o) { BuildAnimal<Wolf, DectWolf>(o, WildKind::Wolf); }});
    Templates::Register({WildTemplateName(WildKind::Bear), [](GameObject& o) { BuildAnimal<AnimalHP, Detect>(o, WildKind::Bear); }});
    Templates::Register({HitEffectTemplate, BuildHitEffect});
}

}  // namespace prowl
