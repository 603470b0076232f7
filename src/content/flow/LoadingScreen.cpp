// The start-up and loading screens' shared pieces.
#include "content/flow/LoadingScreen.h"

#include <array>

#include "content/ModelObjects.h"
#include "content/flow/SplashArt.h"
#include "content/player/Predator.h"
#include "content/ui/UiKit.h"
#include "content/world/AnimalArt.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace prowl {
namespace {

// Assembles the pieces that the start-up and loading scenes share. LoadingBackdrop runs first,
// because the bar, the labels and the model card are placed on the canvas it returns. ModelCard
// builds a small stage far below the origin, whose camera draws into a sprite that a RawImage on
// the canvas shows. Layers keep the two views apart: the main camera leaves the preview layers
// out, and the preview camera draws only its own.
const Color Title = Color::Rgb(255, 236, 200);
const Color Accent = Color::Rgb(236, 170, 60);
const Color Track = Color::Rgb(90, 86, 80, 0.7f);
const Color Card = Color::Rgb(16, 18, 24, 0.8f);
// This must stay among Layers::Previews, or the main camera would draw the model as well.
constexpr int PreviewLayer = Layers::FirstPreview + 1;
// Where the previewed model stands: far from anything a scene might hold at the origin.
const Vec3 PreviewSpot{0, -500, 0};

/// Turns its object about the vertical at a steady rate, on real time so it turns while
/// the game is paused too.
class PreviewTurntable : public Behaviour {
    PROWL_COMPONENT(PreviewTurntable, Behaviour)
public:
    // A full turn takes 360 / 25 = 14.4 seconds at any frame rate, since Update scales the step by
    // the frame's time.
    float degreesPerSecond = 25;
    void Update() override { Object().RotateYaw(degreesPerSecond * Time::UnscaledDeltaTime()); }
};

// The idle clip, looping, so the model breathes instead of standing stiff.
std::shared_ptr<const AnimatorController> IdleOnly(const AnimalArt& art) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base").AddState("idle", art.Clip("idle"));
    return controller;
}

// The size must match the list: with fewer than eight texts the remaining entries would be null
// pointers, which HintLine could pick.
constexpr std::array<const char*, 8> Hints{
    "提示：蹲伏前进时，鹿不会受惊逃跑。",
    "提示：口渴了就到水边，按住饮水按钮喝水。",
    "提示：猎物倒下后靠近它，按住进食按钮吃掉它。",
    "提示：奔跑会消耗体力，停下来体力会慢慢恢复。",
    "提示：饥饿、口渴或生命耗尽时，这一局就结束了。",
    "提示：一局结束时，达到的等级会换成金币。",
    "提示：在主菜单用金币升级属性、购买皮肤。",
    "提示：有复活币时，倒下后还能继续这一局。",
};

}  // namespace

GameObject& LoadingBackdrop(Scene& s, float dim, bool withTitle) {
    GameObject& camera = s.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    camera.Add<Camera>([](Camera& c) {
        c.clearColor = Color::Rgb(16, 18, 26);
        c.cullingMask = Layers::AllBut(Layers::Previews);
    });
    GameObject& canvas = UiCanvas(s.GetWorld(), "LoadingCanvas", 0);
    UiStretched(canvas, "Backdrop").Add<Image>([](Image& im) {
        im.sprite = SplashPicture();
        im.raycastTarget = false;
    });
    // At 0 no shade is made; 0.45 lays black over the picture at 45 percent, leaving 55 percent of
    // its brightness.
    if (dim > 0)
        UiStretched(canvas, "Shade").Add<Image>([&](Image& im) {
            im.color = Color{0, 0, 0, dim};
            im.raycastTarget = false;
        });
    if (!withTitle) return canvas;
    UiLabel(UiElement(canvas, "GameTitle", {0.5f, 1}, {0, -150}, {900, 120}), "Prowl", 110, TextAlign::MiddleCenter, Title);
    UiLabel(UiElement(canvas, "GameSubtitle", {0.5f, 1}, {0, -232}, {900, 44}), "荒野猎食者", 34, TextAlign::MiddleCenter,
            Accent);
    return canvas;
}

Slider& LoadingBar(GameObject& canvas, std::string name, float maxValue, Vec2 size) {
    GameObject& bar = UiElement(canvas, std::move(name), {0.5f, 0}, {0, 70}, size);
    UiPicture(bar, "bar", Track).raycastTarget = false;
    GameObject& fill = UiStretched(bar, "Fill");
    UiPicture(fill, "bar", Accent).raycastTarget = false;
    return bar.Add<Slider>([&](Slider& s) {
        // The range has to suit the loader that drives the bar: Boot passes 100, the other screens
        // 1.
        s.maxValue = maxValue;
        s.interactable = false;
        s.fillRect = fill.Get<RectTransform>();
    });
}

// The place is fixed for the default bar: 720 wide, it ends 360 right of the middle, and the label
// spans 370 to 470. A wider bar would run into it.
Text& LoadingLabel(GameObject& canvas, std::string name, std::string text) {
    return UiLabel(UiElement(canvas, std::move(name), {0.5f, 0}, {420, 70}, {100, 36}), std::move(text), 26,
                   TextAlign::MiddleLeft, Title);
}

std::span<const char* const> LoadingHints() { return Hints; }

Text& HintLine(GameObject& canvas) {
    // The index relies on Range leaving out its upper bound, so eight hints give 0 to 7.
    const char* hint = Hints[static_cast<size_t>(Random::Range(0, static_cast<int>(Hints.size())))];
    return UiLabel(UiElement(canvas, "Hint", {0.5f, 0}, {0, 118}, {1000, 36}), hint, 24, TextAlign::MiddleCenter,
                   Color::Rgb(230, 230, 230));
}

void ModelCard(Scene& s, GameObject& canvas, AnimalKind kind, std::string caption, std::string detail) {
    const AnimalArt& art = AnimalArtFor(kind);
    GameObject& model = s.Spawn("PreviewModel");
    model.SetPosition(PreviewSpot);
    model.SetRotation(Quat::AngleAxis(130, Vec3::Up()));
    // The player's own animal wears the skin worn now, as it will in the game.
    if (kind == AnimalKind::Predator) SpawnSkinnedPredatorModel(model);
    else SpawnModel(art.model, model);
    // Comes after the model is spawned, so that the change can reach the model's parts too; a part
    // on another layer would be missing from the picture.
    model.SetLayer(PreviewLayer, true);
    model.Add<Animator>([&](Animator& a) {
        a.controller = IdleOnly(art);
        a.unscaledTime = true;
    });
    model.Add<PreviewTurntable>();

    // A round patch of ground to stand on, so the model does not float in the card.
    const float length = AnimalLength(kind);
    GameObject& ground = s.Spawn("PreviewGround");
    ground.SetPosition(PreviewSpot + Vec3{0, -0.05f, 0});
    ground.Add<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::make_shared<const Mesh>(MeshBuilder().Cylinder(length * 0.9f, length, 0.1f, 28, Color::Rgb(70, 88, 52)).Build());
    });
    ground.SetLayer(PreviewLayer);

    // Framed from three quarters and a little above, far enough for the longest animal.
    const float reach = length * 1.25f + 0.8f;
    // The same 540 by 310 as the element "ModePicture", so the picture is not stretched; change
    // both together.
    SpriteHandle picture = Sprite::RenderTarget("PreviewPicture", 540, 310);
    GameObject& eye = s.Spawn("PreviewCamera");
    // The distance grows with the animal: a length of 2 gives a reach of 3.3, so the camera stands
    // 3.3 in front, 1.155 to the side and 0.99 up, looking at a point 0.6 above the ground.
    eye.SetPosition(PreviewSpot + Vec3{reach * 0.35f, reach * 0.3f, reach});
    eye.LookAt(PreviewSpot + Vec3{0, length * 0.3f, 0});
    eye.Add<Camera>([&](Camera& c) {
        // Zero alpha lets the card's dark panel show round the model.
        c.clearColor = Color{0, 0, 0, 0};
        c.cullingMask = Layers::Only(PreviewLayer);
        c.targetTexture = picture;
        c.fieldOfView = 40;
    });
    GameObject& sun = s.Spawn("PreviewSun");
    sun.SetRotation(Quat::AngleAxis(-35, Vec3::Up()) * Quat::AngleAxis(50, Vec3{1, 0, 0}));
    sun.Add<Light>([](Light& l) { l.castShadows = false; });

    // The card covers heights -145 to 185 about the middle of the canvas; the caption starts at
    // 194 and the detail ends at -162, so a taller card needs both moved.
    GameObject& card = UiElement(canvas, "ModeCard", {0.5f, 0.5f}, {0, 20}, {560, 330});
    UiPicture(card, "rounded", Card).raycastTarget = false;
    UiElement(card, "ModePicture", {0.5f, 0.5f}, {0, 0}, {540, 310}).Add<RawImage>([&](RawImage& r) {
        r.texture = picture;
        r.raycastTarget = false;
    });
    UiLabel(UiElement(canvas, "ModeCaption", {0.5f, 0.5f}, {0, 218}, {800, 48}), std::move(caption), 38,
            TextAlign::MiddleCenter, Title);
    UiLabel(UiElement(canvas, "ModeDetail", {0.5f, 0.5f}, {0, -180}, {900, 36}), std::move(detail), 26,
            TextAlign::MiddleCenter, Accent);
}

}  // namespace prowl
