// The skin shop's preview: the predator turning slowly on a layer of its own, filmed into a picture.
#include "content/menu/MenuParts.h"

#include <array>

#include "content/player/Predator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneAssets.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/RawImage.h"

namespace prowl {
namespace {

constexpr float TurnSeconds = 24;
// Far below the meadow: the preview has its own layer, and its own light from the scene's sun.
const Vec3 StandPosition{0, -60, 0};

struct TurntableAsset {
    std::shared_ptr<const AnimatorController> controller;
};

// One slow turn of the stand's model, in quarter-turn keys the sampler blends between.
std::shared_ptr<const AnimatorController> Turntable() {
    return SceneAssets::Current()
        .GetOrMake<TurntableAsset>([] {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = "turn";
            clip->length = TurnSeconds;
            TransformTrack& track = clip->tracks.emplace_back();
            track.path = MenuPreviewModel;
            for (int quarter = 0; quarter <= 4; ++quarter)
                track.rotation.push_back({TurnSeconds * static_cast<float>(quarter) / 4,
                                          Quat::AngleAxis(90.0f * static_cast<float>(quarter), Vec3::Up())});
            auto c = std::make_shared<AnimatorController>();
            c->AddLayer("Base").AddState("turn", clip);
            return TurntableAsset{c};
        })
        .controller;
}

}  // namespace

GameObject& BuildSkinPreview(Scene& s, RawImage& screen) {
    GameObject& stand = s.Spawn("SkinPreviewStand");
    stand.SetPosition(StandPosition);
    stand.Add<Animator>([](Animator& a) { a.controller = Turntable(); });
    GameObject& model = s.Spawn(MenuPreviewModel, &stand);
    SpawnSkinnedPredatorModel(model);
    model.Add<Animator>([](Animator& a) { a.controller = MenuPredatorController(); });
    model.SetLayer(Layers::FirstPreview, true);

    SpriteHandle picture = Sprite::RenderTarget("skinPreview", 600, 330);
    GameObject& eye = s.Spawn("SkinPreviewCamera");
    const Vec3 from = StandPosition + Vec3{0, 1.1f, -3.4f}, at = StandPosition + Vec3{0, 0.55f, 0};
    eye.SetPosition(from);
    eye.SetRotation(Quat::LookRotation(at - from));
    eye.Add<Camera>([&](Camera& c) {
        c.fieldOfView = 32;
        c.targetTexture = picture;
        c.cullingMask = Layers::Only(Layers::FirstPreview);
        c.clearColor = Color{0, 0, 0, 0};
    });
    screen.texture = picture;
    screen.color = Color::White();
    return eye;
}

}  // namespace prowl
