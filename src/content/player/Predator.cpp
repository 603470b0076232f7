// The predator's template, state machine, its creep and jump clips, sounds and skins.
#include "content/player/Predator.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/ModelObjects.h"
#include "content/art/ClipBuilder.h"
#include "content/art/Skins.h"
#include "content/sound/SoundKit.h"
#include "content/world/AnimalArt.h"
#include "engine/SceneAssets.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/modes/ChangeSkin.h"
#include "game/player/BodySounds.h"
#include "game/player/Move.h"
#include "game/player/PlayerWalk.h"

namespace prowl {
namespace {

// Assembles the player animal from shared art: a state machine with its clips, one look per skin,
// six sounds and a bite box measured from the model. The controller, sounds and skins are built on
// first request and then kept in the current scene's assets, so PreparePredator can do that work
// ahead and BuildPredator fetches the results. BuildPredator puts the audio sources and behaviours
// on the root, then hangs a lowered model and a mouth trigger below it. The drop defined here
// serves both the model's placing and the bite's measuring, which keeps the two aligned.
constexpr float ModelDrop = 0.05f;
const std::array<std::string_view, 4> Legs{AnimalPart::LegFL, AnimalPart::LegFR, AnimalPart::LegBL, AnimalPart::LegBR};

const AnimalArt& Art() { return AnimalArtFor(AnimalKind::Predator); }

// A stalk: body low, head level and forward, slow deliberate steps.
AnimationClip Creep(const ModelNode& model) {
    constexpr float T = 1.6f;
    ClipBuilder c(model, "creep", T, true);
    // One entry per leg in the order of Legs, all a quarter apart, so no two legs swing in step.
    const std::array<float, 4> phase{0.25f, 0.75f, 0, 0.5f};
    for (size_t i = 0; i < 4; ++i)
        c.Part(std::string(Legs[i]), [=](float t) { return Motion{{0, 0.12f, 0}, {14 * Wave(t, T, phase[i]), 0, 0}}; });
    // The bob's period is half the clip's, 0.8 s of 1.6 s, so two whole bobs fit and the loop
    // closes without a jerk.
    c.Part(std::string(AnimalPart::Body), [](float t) { return Motion{{0, -0.16f + 0.01f * Wave(t, T * 0.5f), 0}, {}}; });
    c.Part(std::string(AnimalPart::Neck), [](float) { return Motion{{}, {18, 0, 0}}; });
    c.Part(std::string(AnimalPart::Head), [](float) { return Motion{{}, {-12, 0, 0}}; });
    c.Part(std::string(AnimalPart::Tail), [=](float t) { return Motion{{}, {-10, 12 * Wave(t, T), 0}}; });
    return c.Build();
}

// A pounce in place: crouch, spring up with the legs stretched, land and settle.
AnimationClip Jump(const ModelNode& model) {
    constexpr float T = 0.8f;
    ClipBuilder c(model, "jump", T, false);
    // Keys are time and height: lowest at 0.12 s, highest at 0.4 s, a small dip at 0.72 s for the
    // landing. The last key is 0 at T, so the clip ends at the height it began with.
    auto height = [](float t) { return Curve({{0, 0}, {0.12f, -0.12f}, {0.4f, 0.55f}, {0.62f, 0.1f}, {0.72f, -0.06f}, {0.8f, 0}}, t); };
    auto pitch = [](float t) { return Curve({{0, 0}, {0.12f, 6}, {0.3f, -12}, {0.5f, 8}, {0.8f, 0}}, t); };
    c.Part(std::string(AnimalPart::Body), [=](float t) { return Motion{{0, height(t), 0}, {pitch(t), 0, 0}}; });
    for (size_t i = 0; i < 4; ++i) {
        // Relies on Legs listing the front pair first: indices 0 and 1 swing one way, 2 and 3 the
        // other.
        float reach = i < 2 ? -35.0f : 35.0f;
        c.Part(std::string(Legs[i]), [=](float t) { return Motion{{}, {Curve({{0.12f, 0}, {0.35f, reach}, {0.6f, 0}}, t), 0, 0}}; });
    }
    c.Part(std::string(AnimalPart::Tail), [](float t) { return Motion{{}, {Curve({{0, 0}, {0.35f, -30}, {0.8f, 0}}, t), 0, 0}}; });
    return c.Build();
}

std::shared_ptr<const AnimatorController> MakeController() {
    const AnimalArt& art = Art();
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "walk", "run", "jump", "creep", "atk", "eat"}) c->AddBool(name);
    c->AddTrigger("howl");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle", art.Clip("idle"));
    base.AddState("walk", art.Clip("walk"));
    base.AddState("run", art.Clip("run"));
    base.AddState("creep", std::make_shared<const AnimationClip>(Creep(art.model)));
    base.AddState("eat", art.Clip("eat"));
    // At 1.3 times the speed the attack is over in about 0.77 of the clip's own length.
    base.AddState("attack", art.Clip("attack")).Speed(1.3f);
    base.AddState("jump", std::make_shared<const AnimationClip>(Jump(art.model)));
    base.AddState("howl", art.Clip("howl"));

    // Attack and jump leave by time and not by their bool, so a bool still true after the clip
    // would start it again.
    base.AddAnyStateTransition("attack").When("atk", true).Blend(0.05f);
    base.AddAnyStateTransition("jump").When("jump", true).Blend(0.05f);
    base.AddAnyStateTransition("howl").WhenTrigger("howl").Blend(0.15f);
    base.AddAnyStateTransition("eat").When("eat", true).Blend(0.2f);
    // An exit time of 1 lets the clip play to its end. The way back is through idle even for an
    // animal on the move, and idle's own transitions then lead on to walk, run or creep.
    for (const char* once : {"attack", "jump", "howl"}) base.AddTransition(once, "idle").ExitTime(1).Blend(0.15f);
    base.AddTransition("eat", "idle").When("eat", false).Blend(0.2f);
    for (const char* from : {"idle", "walk", "creep"}) base.AddTransition(from, "run").When("run", true).Blend(0.15f);
    // The two ways out of run differ in "walk", so just one of them can match once "run" drops.
    base.AddTransition("run", "walk").When("run", false).When("walk", true).Blend(0.2f);
    base.AddTransition("run", "idle").When("run", false).When("walk", false).Blend(0.25f);
    for (const char* from : {"idle", "walk"}) base.AddTransition(from, "creep").When("creep", true).Blend(0.2f);
    // Creep has no direct way to walk: when "creep" drops with "walk" set, the state passes
    // through idle.
    base.AddTransition("creep", "idle").When("creep", false).Blend(0.2f);
    base.AddTransition("idle", "walk").When("walk", true).Blend(0.15f);
    base.AddTransition("walk", "idle").When("walk", false).Blend(0.2f);
    return c;
}

// Scene assets are keyed by type: these wrap what the predator keeps there.
struct ControllerAsset {
    std::shared_ptr<const AnimatorController> controller;
};
// The arrays run in parallel: entry i of both belongs to the same skin.
struct SkinLooks {
    std::array<ModelNode, SkinCount> models;
    std::array<SkinMaterialHandle, SkinCount> looks;
};

// All skins are made together on the first call, so asking for one look or one model prepares the
// whole set.
const SkinLooks& Skins() {
    SceneAssets& assets = SceneAssets::Current();
    return assets.GetOrMake<SkinLooks>([&] {
        SkinLooks skins;
        const ModelNode& model = Art().model;
        for (size_t i = 0; i < skins.looks.size(); ++i) {
            // The skin the model already wears is copied as it is, without repainting or a further
            // upload.
            if (static_cast<int>(i) == ModelSkin) {
                skins.models[i] = model;
            } else {
                skins.models[i] = ApplySkin(model, PredatorSkins()[i]);
                UploadModel(assets, skins.models[i]);
            }
            // Names count from 1 and indices from 0, so index 0 becomes "s1".
            skins.looks[i] = ModelLook(skins.models[i], "s" + std::to_string(i + 1));
        }
        return skins;
    });
}

// The reach of a bite, in the root's space: from the front of the chest to a lunge beyond
// the nose, as wide as a turn of the head, and from below the feet (prey lower down a
// slope, a pig's back) to above the head (a deer's or a bull's chest), so whatever a
// player sees in front of the head, of any kind and size, is in it.
struct BiteReach {
    Vec3 centre, size;
};
// Depth runs from Behind before the nose to Lunge past it. With the nose at z 1.0 the box spans
// 0.55 to 1.75, so its centre is 1.15 and its depth 1.2. The bounds come from the unskinned art,
// so the reach is the same in every skin.
BiteReach MouthReach() {
    constexpr float Lunge = 0.75f, Behind = 0.45f, Width = 1.0f, Below = 0.4f, Above = 0.25f;
    Bounds all = FlattenModel(Art().model).ComputeBounds();
    // Bounds are in the model's space, while the mouth hangs on the root, so the drop is taken off
    // both heights. A model from 0 to 1.2 high gives a box from -0.45 to 1.4.
    const float nose = all.max.z, bottom = all.min.y - ModelDrop - Below, top = all.max.y - ModelDrop + Above;
    return {{0, 0.5f * (bottom + top), nose + 0.5f * (Lunge - Behind)}, {Width, top - bottom, Lunge + Behind}};
}

}  // namespace

std::shared_ptr<const AnimatorController> PredatorController() {
    return SceneAssets::Current().GetOrMake<ControllerAsset>([] { return ControllerAsset{MakeController()}; }).controller;
}

const PredatorSounds& PredatorSoundClips() {
    return SceneAssets::Current().GetOrMake<PredatorSounds>([] {
        // The clips fill the struct by position, so their order must follow the members in the
        // header.
        return PredatorSounds{SoundKit::Build("footstep"), SoundKit::Build("bite"), SoundKit::Build("howl"),
                              SoundKit::Build("jump"),     SoundKit::Build("land"), SoundKit::Build("death")};
    });
}

// The results are dropped on purpose: each call leaves its assets with the scene for later
// callers.
void PreparePredator() {
    PredatorController();
    PredatorSoundClips();
    PredatorSkinMaterials();
}

const std::array<SkinMaterialHandle, SkinCount>& PredatorSkinMaterials() { return Skins().looks; }

const ModelNode& PredatorSkinModel(int index) {
    // The clamp comes before the cast, since a negative index would turn into a huge unsigned one.
    return Skins().models[static_cast<size_t>(std::clamp(index, 0, SkinCount - 1))];
}

void SpawnSkinnedPredatorModel(GameObject& model) {
    SpawnModel(Art().model, model);
    model.Add<SkinnedMeshRenderer>();
    model.Add<ChangeSkin>([](ChangeSkin& c) { c.SetMaterials(PredatorSkinMaterials()); });
}

void BuildPredator(GameObject& root) {
    World& w = root.GetWorld();
    const PredatorSounds& sounds = PredatorSoundClips();
    root.SetTag("Player");
    // Sources stay silent on spawning. One made with a null clip has nothing to play until a clip
    // is given to it.
    auto source = [&](std::shared_ptr<const AudioClip> clip) -> AudioSource& {
        return root.Add<AudioSource>([&](AudioSource& s) {
            s.SetClip(std::move(clip));
            s.SetPlayOnAwake(false);
        });
    };
    // First of the four sources on the root, and the one whose reference is not handed to a
    // component here.
    source(nullptr);
    AudioSource& bite = source(nullptr);
    AudioSource& howl = source(sounds.howl);
    AudioSource& body = source(nullptr);
    root.Add<CapsuleCollider>([](CapsuleCollider& c) {
        c.radius = 0.45f;
        c.height = 1.3f;
        c.center = {0, 0.75f, 0};
    });
    // Move must be on the root before BodySounds is added, because that one looks it up with Get.
    root.Add<Move>([&](Move& m) {
        m.ad1 = bite;
        m.ad3 = howl;
        m.walk = sounds.footstep;
        m.atkclip = sounds.bite;
    });
    root.Add<PlayerWalk>();

    GameObject& model = w.Spawn("Model", &root);
    model.SetLocalPosition({0, -ModelDrop, 0});
    SpawnSkinnedPredatorModel(model);
    // Fetches the shared controller; the animator is kept by reference so BodySounds can be given
    // it below.
    Animator& animator = model.Add<Animator>([](Animator& a) { a.controller = PredatorController(); });
    root.Add<BodySounds>([&](BodySounds& b) {
        b.source = body;
        b.anm = animator;
        b.player = root.Get<Move>();
        b.jump = sounds.jump;
        b.land = sounds.land;
        b.death = sounds.death;
    });

    GameObject& mouth = w.Spawn("Mouth", &root);
    const BiteReach reach = MouthReach();
    // The child itself sits at the centre of the reach, so the collider needs only a size and no
    // offset.
    mouth.SetLocalPosition(reach.centre);
    mouth.Add<BoxCollider>([&](BoxCollider& b) {
        b.size = reach.size;
        b.isTrigger = true;
    });
}

}  // namespace prowl
