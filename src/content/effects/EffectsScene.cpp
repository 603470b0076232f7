// "Effects": stage, camera, spawner, caption and buttons.
#include "content/effects/EffectsScene.h"

#include "content/art/Shapes.h"
#include "content/effects/EffectKit.h"
#include "content/ui/UiKit.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/Ball.h"
#include "game/presentation/EffectSpawner.h"
#include "game/presentation/FontsAlpha.h"
#include "game/presentation/GetActivePArticleSystemName.h"
#include "game/presentation/LoadExamples.h"

namespace prowl {
namespace {

// Builds the "Effects" demo scene, in which the player steps through the particle effects on a
// night stage. Set lays out the sky, light, stage, ball and camera; BuildEffects then adds a
// spawner listing the effects and a canvas whose buttons call the spawner's operations by name.
// Registration comes first: it stores the effect templates that the spawner's list names, and a
// loading step that prepares the stage meshes before the scene asks for them.
constexpr Color Accent = Color::Rgb(240, 150, 40);
constexpr Color Calm = Color::Rgb(70, 140, 200);

struct StageMesh {
    std::shared_ptr<const Mesh> stage, ball;
};

// Both meshes are made together on the first call and kept in the current scene's assets, so the
// call in the loading step spares Set the work.
const StageMesh& Stage() {
    return SceneAssets::Current().GetOrMake<StageMesh>([] {
        MeshBuilder stage;
        // The stage's top lies at y = 0, and its underside at -0.4 meets the top of the wide
        // ground disc below.
        stage.Cylinder(7, 7.4f, 0.4f, 32, Color::Rgb(70, 74, 86), Place({0, -0.2f, 0}));
        stage.Cylinder(2.2f, 2.2f, 0.06f, 32, Color::Rgb(110, 100, 140), Place({0, 0.03f, 0}));
        stage.Cylinder(40, 40, 0.2f, 24, Color::Rgb(40, 52, 44), Place({0, -0.5f, 0}));
        MeshBuilder ball;
        // The dark sphere reaches about 0.3 from the centre, past the ball's 0.22, so it shows as
        // a bump on the surface.
        ball.Sphere(0.22f, 1, Color::White()).Sphere(0.12f, 0, Color::Rgb(30, 30, 30), Place({0, 0.13f, 0.12f}));
        return StageMesh{std::make_shared<const Mesh>(stage.Build()), std::make_shared<const Mesh>(ball.Build())};
    });
}

void Set(Scene& s) {
    s.Spawn("Sky").Add<SkySettings>([](SkySettings& sky) {
        sky.night = true;
        sky.fogDensity = 0.01f;
    });
    GameObject& moon = s.Spawn("Moon");
    moon.SetRotation(Quat::Euler(40, 20, 0));
    moon.Add<Light>([](Light& l) { l.intensity = 0.7f; });
    const StageMesh& art = Stage();
    s.Spawn("Stage").Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = art.stage; });
    GameObject& ball = s.Spawn("Ball");
    // The height equals the ball's radius, so it rests on the stage, about 3.5 m out and clear of
    // the 2.2 m centre disc.
    ball.SetPosition({3.2f, 0.22f, 1.5f});
    ball.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = art.ball; });
    ball.Add<Ball>();

    GameObject& camera = s.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    camera.SetPosition({0, 3.2f, -10});
    // Aim after placing the camera, since the direction depends on where it stands.
    camera.LookAt({0, 2.2f, 0});
    camera.Add<Camera>();
}

// Returns the Button rather than its object so that callers can bind an operation in the same
// statement. It relies on UiCaptionButton having added one.
Button& DemoButton(GameObject& canvas, std::string name, Vec2 at, Vec2 size, std::string caption, Color color) {
    return *UiCaptionButton(canvas, std::move(name), at, size, std::move(caption), color).Get<Button>();
}

}  // namespace

void BuildEffects(Scene& s) {
    Set(s);
    GameObject& point = s.Spawn("SpawnPoint");
    point.SetPosition({0, 0.1f, 0});
    // Made before the canvas because the buttons and the caption below refer to it.
    EffectSpawner& spawner = s.Spawn("multiParticleSystemSpawner").Add<EffectSpawner>([&](EffectSpawner& e) {
        for (EffectKind kind : AllEffects) e.effects.push_back({EffectTemplate(kind), EffectCaption(kind)});
        e.spawnPoint = point;
    });

    World& w = s.GetWorld();
    GameObject& canvas = UiCanvas(w, "EffectsCanvas", 10);
    // The whole screen is the stage: a click there shows the next effect.
    GameObject& stage = UiStretched(canvas, "StageClick");
    // Fully transparent: it gives the button an area to click without hiding the scene.
    stage.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0}; });
    stage.Add<Button>().BindOperation(spawner, "Next");

    GameObject& caption = UiElement(canvas, "textComponent", {0, 1}, {340, -130}, {640, 220});
    // The caption's backing ignores clicks, so it does not block the stage button behind it.
    UiPicture(caption, "rounded", Color{0, 0, 0, 0.45f}).raycastTarget = false;
    GameObject& words = UiElement(caption, "EffectCaption", {0.5f, 0.5f}, {0, 0}, {600, 196});
    UiLabel(words, "", 22, TextAlign::MiddleLeft);
    words.Add<GetActivePArticleSystemName>([&](GetActivePArticleSystemName& g) { g.multiParticleSystemSpawner = spawner; });

    GameObject& hint = UiElement(canvas, "ClickHint", {0.5f, 0}, {0, 130}, {600, 44});
    UiLabel(hint, "点击画面切换特效", 30, TextAlign::MiddleCenter, Color::Rgb(255, 236, 180));
    hint.Add<FontsAlpha>();

    DemoButton(canvas, "Previous", {-560, -300}, {120, 70}, "上一个", Calm).BindOperation(spawner, "Previous");
    DemoButton(canvas, "Next", {560, -300}, {120, 70}, "下一个", Calm).BindOperation(spawner, "Next");
    LoadExamples& loader = s.Spawn("LoadExamples").Add<LoadExamples>();
    // The last argument is handed to the operation, here the name of the scene to open.
    DemoButton(canvas, "LoadExample", {520, 300}, {200, 64}, "返回菜单", Accent).BindOperation(loader, "LoadExample", std::string("Menu"));
}

void RegisterEffectsContent() {
    RegisterEffectTemplates();
    SceneManager::Register({"Effects", BuildEffects, [](LoadProgress& p) {
                                Stage();
                                // The stage meshes are the only thing to load, so progress goes to
                                // full in one step.
                                p.Set(1);
                            }});
}

}  // namespace prowl
