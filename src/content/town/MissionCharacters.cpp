// The two mission characters: their models, leap clip, state machine and playable rig.
#include "content/town/MissionCharacters.h"

#include <array>

#include "content/ModelObjects.h"
#include "content/art/AnimalBuild.h"
#include "content/art/Animals.h"
#include "content/art/ClipBuilder.h"
#include "content/art/Skins.h"
#include "content/town/MissionSounds.h"
#include "content/world/AnimalArt.h"
#include "engine/SceneAssets.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "game/missions/DogAttackHandler.h"
#include "game/missions/MoveBehaviour.h"

namespace prowl {
namespace {

// Makes the two playable deer from the wild deer's art: one as it is, one repainted, both with the
// same animator controller and measurements. The repainted model and the controller are built on
// first use and kept with the scene's assets, so PrepareMissionCharacters only has to ask for them
// early. BuildCharacterPreview puts model and animator on an object; BuildMissionCharacter starts
// from that and adds the capsule, sound, trigger sphere and attack behaviours.
const AnimalArt& DeerArt() { return AnimalArtFor(AnimalKind::Deer); }

// GetOrMake is told nothing but the type, so the spotted model gets a type of its own to be kept
// under. ControllerAsset does the same for the controller.
struct SpottedModel {
    ModelNode model;
};
struct ControllerAsset {
    std::shared_ptr<const AnimatorController> controller;
};

// A bounding leap: gather, spring with the legs stretched fore and aft, tuck, land.
AnimationClip Leap(const ModelNode& model) {
    constexpr float T = 0.9f;
    ClipBuilder c(model, "jump", T, false);
    // The keys are in seconds, not fractions of T, so a change of T means moving them too. The
    // body dips 0.1 at 0.1 s, peaks at 0.25 at 0.4 s, dips again on landing and is back at 0 at
    // 0.9 s.
    auto lift = [](float t) { return Curve({{0, 0}, {0.1f, -0.1f}, {0.4f, 0.25f}, {0.7f, 0.1f}, {0.8f, -0.05f}, {0.9f, 0}}, t); };
    auto pitch = [](float t) { return Curve({{0, 0}, {0.1f, 8}, {0.3f, -14}, {0.6f, 10}, {0.9f, 0}}, t); };
    c.Part(std::string(AnimalPart::Body), [=](float t) { return Motion{{0, lift(t), 0}, {pitch(t), 0, 0}}; });
    const std::array<std::string_view, 4> legs{AnimalPart::LegFL, AnimalPart::LegFR, AnimalPart::LegBL, AnimalPart::LegBR};
    for (size_t i = 0; i < legs.size(); ++i) {
        // The order of `legs` matters: the first two are the front pair and swing to -50, the back
        // pair to 45. By 0.65 s they are tucked to 30% of that, -15 and 13.5.
        const float reach = i < 2 ? -50.0f : 45.0f;
        c.Part(std::string(legs[i]), [=](float t) { return Motion{{}, {Curve({{0.1f, 0}, {0.35f, reach}, {0.65f, reach * 0.3f}, {0.85f, 0}}, t), 0, 0}}; });
    }
    c.Part(std::string(AnimalPart::Neck), [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, 12}, {0.8f, 0}}, t), 0, 0}}; });
    return c.Build();
}

std::shared_ptr<const AnimatorController> MakeController() {
    const AnimalArt& art = DeerArt();
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"walk", "run", "jump"}) c->AddBool(name);
    c->AddTrigger("Attatck");
    c->AddTrigger("Attack");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle", art.Clip("idle"));
    base.AddState("walk", art.Clip("walk"));
    base.AddState("run", art.Clip("run"));
    base.AddState("jump", std::make_shared<const AnimationClip>(Leap(art.model)));
    base.AddState("attack", art.Clip("attack")).Speed(1.4f);
    base.AddAnyStateTransition("attack").WhenTrigger("Attatck").Blend(0.05f);
    base.AddAnyStateTransition("attack").WhenTrigger("Attack").Blend(0.05f);
    base.AddAnyStateTransition("jump").When("jump", true).Blend(0.05f);
    // An attack plays to its end and returns to idle without looking at the bools, so a deer that
    // is still running passes through idle on its way back to run.
    base.AddTransition("attack", "idle").ExitTime(1).Blend(0.15f);
    // The clip's end does not leave this state; the bool does. Until "jump" is cleared, only an
    // attack trigger takes the character out of it.
    base.AddTransition("jump", "idle").When("jump", false).Blend(0.1f);
    for (const char* from : {"idle", "walk"}) base.AddTransition(from, "run").When("run", true).Blend(0.15f);
    base.AddTransition("idle", "walk").When("walk", true).Blend(0.15f);
    // Once "run" is cleared, "walk" alone picks the target: this transition needs it true, the
    // next needs it false, so the two cannot both apply.
    base.AddTransition("run", "walk").When("run", false).When("walk", true).Blend(0.2f);
    base.AddTransition("run", "idle").When("run", false).When("walk", false).Blend(0.2f);
    base.AddTransition("walk", "idle").When("walk", false).Blend(0.2f);
    return c;
}

ModelNode SpottedDeer() {
    const AnimalBuild deer = BuildFor(AnimalKind::Deer);
    // The deer's colours as it was built, which tell ApplySkin what it is repainting; `sika` is
    // the coat that replaces them.
    const Skin own{"Deer", SkinPattern::Solid, deer.fur, deer.fur, deer.belly};
    const Skin sika{"Sika", SkinPattern::Spots, Color::Rgb(176, 92, 44), Color::Rgb(246, 236, 214), Color::Rgb(240, 226, 200), 0.12f};
    return ApplySkin(DeerArt().model, sika, own);
}

constexpr float BodyRadius = 0.55f;  // the character controller's capsule

// The jaws and antlers lead: the attack's effect comes from in front of the head.
Vec3 HeadFront() {
    // Measured on the plain deer for both characters, since the repaint leaves the shape alone. A
    // model from y = 0 to 1.6 would give a point at 1.12, level with its foremost z.
    const Bounds all = FlattenModel(DeerArt().model).ComputeBounds();
    return {0, all.min.y + 0.7f * all.Size().y, all.max.z};
}

}  // namespace

std::string_view MissionCharacterName(MissionCharacter which) { return which == MissionCharacter::Deer ? "lu" : "meihualu"; }

const ModelNode& MissionCharacterModel(MissionCharacter which) {
    if (which == MissionCharacter::Deer) return DeerArt().model;
    SceneAssets& assets = SceneAssets::Current();
    return assets
        .GetOrMake<SpottedModel>([&] {
            SpottedModel spotted{SpottedDeer()};
            UploadModel(assets, spotted.model);
            return spotted;
        })
        .model;
}

std::shared_ptr<const AnimatorController> MissionCharacterController() {
    return SceneAssets::Current().GetOrMake<ControllerAsset>([] { return ControllerAsset{MakeController()}; }).controller;
}

void PrepareMissionCharacters() {
    // Asking for the spotted deer also makes the plain one, because SpottedDeer starts from
    // DeerArt. The results are dropped here: the calls matter for what they leave in the assets.
    MissionCharacterModel(MissionCharacter::SpottedDeer);
    MissionCharacterController();
    MissionSoundClips();
}

void BuildCharacterPreview(GameObject& root, MissionCharacter which) {
    SpawnModel(MissionCharacterModel(which), root);
    root.Add<Animator>([](Animator& a) { a.controller = MissionCharacterController(); });
}

float MissionCharacterHeadReach() { return HeadFront().z - BodyRadius; }

void BuildMissionCharacter(GameObject& root, MissionCharacter which) {
    World& w = root.GetWorld();
    root.SetTag("Player");
    BuildCharacterPreview(root, which);
    root.Add<CharacterController>([](CharacterController& c) {
        c.radius = BodyRadius;
        c.height = 1.7f;
        // With a height of 1.7 the capsule spans y = 0.05 to 1.75, just clear of the ground.
        c.center = {0, 0.9f, 0};
        c.stepOffset = 0.35f;
    });
    root.Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
    // Reaches a little ahead of the head, so what the deer runs at is in it.
    root.Add<SphereCollider>([](SphereCollider& s) {
        s.isTrigger = true;
        s.radius = 1.6f;
        // Along z the sphere runs from -0.7 to 2.5.
        s.center = {0, 0.9f, 0.9f};
    });
    // A child of the root, so the effect's origin turns and moves with the deer. It is spawned
    // before MoveBehaviour, which is given it as it is added.
    GameObject& point = w.Spawn("AttackPoint", &root);
    point.SetLocalPosition(HeadFront());
    root.Add<MoveBehaviour>([&](MoveBehaviour& m) {
        m.attackParticles = "AttackParticles";
        m.attackPoint = point;
        m.attacksound = MissionSoundClips().attack;
    });
    root.Add<DogAttackHandler>();
}

}  // namespace prowl
