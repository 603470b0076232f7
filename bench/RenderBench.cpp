// RenderBench: offscreen frame time at 1280x720 of a landscape with ~2,000 props, seven
// animated animals, shadows, particles and a HUD, with draw calls and triangles as counters.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/GlContext.h"
#include "backends/sdl/render/GlRenderer.h"
#include "content/art/Animals.h"
#include "content/art/Props.h"
#include "content/art/Terrain.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedProps.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkySettings.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace prowl {
namespace {


GameObject& SpawnModel(Scene& s, const ModelNode& node, GameObject* parent) {
    GameObject& o = s.Spawn(node.name, parent);
    o.SetLocalPosition(node.position);
    o.SetLocalRotation(node.rotation);
    o.SetLocalScale(node.scale);
    if (node.mesh) o.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = node.mesh; });
    for (const ModelNode& child : node.children) SpawnModel(s, child, &o);
    return o;
}

std::shared_ptr<const AnimatorController> LoopController(AnimalKind kind, const char* clipName) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& base = controller->AddLayer("Base");
    for (AnimationClip& clip : BuildAnimalClips(kind))
        if (clip.name == clipName) base.AddState(clip.name, std::make_shared<const AnimationClip>(std::move(clip)));
    return controller;
}

GameObject& UiElement(Scene& s, GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = s.Spawn(name, &parent);
    o.Add<RectTransform>([&](RectTransform& r) {
        r.anchorMin = r.anchorMax = anchor;
        r.sizeDelta = size;
    });
    o.SetLocalPosition({position.x, position.y, 0});
    return o;
}

void BuildHud(Scene& s) {
    GameObject& canvas = s.Spawn("Hud");
    canvas.Add<Canvas>();
    SpriteHandle bar = Sprite::Generated("bar", "bar", 64, 24);
    SpriteHandle panel = Sprite::Generated("panel", "rounded:12", 64, 64);
    auto image = [&](GameObject& o, SpriteHandle sprite, Color c) {
        return &o.Add<Image>([&](Image& i) { i.sprite = sprite; i.color = c; });
    };
    GameObject& top = UiElement(s, canvas, "TopPanel", {0, 1}, {190, -60}, {360, 100});
    image(top, panel, {0, 0, 0, 0.45f});
    GameObject& hpBack = UiElement(s, top, "HpBack", {0.5f, 0.5f}, {20, 22}, {280, 24});
    image(hpBack, bar, {0.15f, 0.05f, 0.05f, 0.8f});
    GameObject& hp = UiElement(s, hpBack, "Hp", {0.5f, 0.5f}, {0, 0}, {280, 24});
    Image* hpImage = image(hp, bar, Color::Rgb(220, 60, 50));
    hpImage->type = ImageType::Filled;
    hpImage->SetFillAmount(0.7f);
    GameObject& hunger = UiElement(s, top, "Hunger", {0.5f, 0.5f}, {20, -14}, {280, 24});
    Image* hungerImage = image(hunger, bar, Color::Rgb(240, 180, 40));
    hungerImage->type = ImageType::Filled;
    hungerImage->SetFillAmount(0.45f);
    GameObject& heart = UiElement(s, top, "Heart", {0.5f, 0.5f}, {-150, 22}, {30, 30});
    image(heart, Sprite::Generated("heart", "icon.heart", 64, 64), Color::Rgb(240, 80, 80));
    GameObject& meat = UiElement(s, top, "Meat", {0.5f, 0.5f}, {-150, -14}, {30, 30});
    image(meat, Sprite::Generated("meat", "icon.eat", 64, 64), Color::Rgb(250, 200, 90));

    GameObject& title = UiElement(s, canvas, "Title", {0.5f, 1}, {0, -40}, {600, 50});
    title.Add<Text>([](Text& t) {
        t.text = "Prowl 猎手 — the hunt begins";
        t.fontSize = 30;
        t.alignment = TextAlign::MiddleCenter;
    });

    GameObject& gold = UiElement(s, canvas, "Gold", {1, 1}, {-110, -40}, {180, 44});
    image(gold, panel, {0, 0, 0, 0.45f});
    GameObject& coin = UiElement(s, gold, "Coin", {0, 0.5f}, {26, 0}, {30, 30});
    image(coin, Sprite::Generated("gold", "icon.gold", 64, 64), Color::Rgb(255, 205, 60));
    GameObject& amount = UiElement(s, gold, "Amount", {0.5f, 0.5f}, {20, 0}, {120, 40});
    amount.Add<Text>([](Text& t) {
        t.text = "1 250";
        t.fontSize = 24;
        t.alignment = TextAlign::MiddleRight;
    });

    GameObject& cooldown = UiElement(s, canvas, "Cooldown", {1, 0}, {-250, 70}, {70, 70});
    image(cooldown, Sprite::Generated("disc", "circle", 128, 128), {0, 0, 0, 0.35f});
    GameObject& sweep = UiElement(s, cooldown, "Sweep", {0.5f, 0.5f}, {0, 0}, {70, 70});
    Image* sweepImage = image(sweep, Sprite::Generated("disc", "circle", 128, 128), {1, 1, 1, 0.55f});
    sweepImage->type = ImageType::Filled;
    sweepImage->fillMethod = FillMethod::Radial;
    sweepImage->SetFillAmount(0.62f);

    const char* icons[] = {"icon.bite", "icon.jump", "icon.run", "icon.eat"};
    const char* names[] = {"atkButton", "jumpButton", "runButton", "eatButton"};
    Vec2 places[] = {{-90, 90}, {-170, 170}, {-90, 230}, {-30, 170}};
    for (int i = 0; i < 4; ++i) {
        GameObject& b = UiElement(s, canvas, names[i], {1, 0}, places[i], {74, 74});
        image(b, Sprite::Generated("button", "circle", 128, 128), {0.1f, 0.1f, 0.1f, 0.55f});
        b.Add<Button>([&](Button& button) { button.spriteState.pressedSprite = Sprite::Generated("pressed", "ring", 128, 128); });
        GameObject& icon = UiElement(s, b, "Icon", {0.5f, 0.5f}, {0, 0}, {44, 44});
        image(icon, Sprite::Generated(icons[i], icons[i], 96, 96), Color::White());
    }

    GameObject& stick = UiElement(s, canvas, "Joystick", {0, 0}, {140, 140}, {180, 180});
    image(stick, Sprite::Generated("stick", "joystick", 180, 180), {1, 1, 1, 0.8f});
    GameObject& knob = UiElement(s, stick, "Knob", {0.5f, 0.5f}, {22, 14}, {76, 76});
    image(knob, Sprite::Generated("knob", "knob", 96, 96), {1, 1, 1, 0.9f});

    GameObject& slider = UiElement(s, canvas, "Volume", {0.5f, 0}, {0, 40}, {260, 18});
    image(slider, bar, {0, 0, 0, 0.45f});
    GameObject& fill = UiElement(s, slider, "Fill", {0, 0.5f}, {0, 0}, {0, 18});
    fill.Get<RectTransform>()->StretchToParent();
    image(fill, bar, Color::Rgb(90, 170, 240));
    GameObject& handle = UiElement(s, slider, "Handle", {0, 0.5f}, {0, 0}, {30, 30});
    image(handle, Sprite::Generated("knob", "knob", 96, 96), Color::White());
    slider.Add<Slider>([&](Slider& sl) {
        sl.fillRect = fill.Get<RectTransform>();
        sl.handleRect = handle.Get<RectTransform>();
    });
    slider.Get<Slider>()->SetValue(0.6f);

    std::vector<uint8_t> pixels(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>(y * 64 + x) * 4];
            bool check = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = static_cast<uint8_t>(check ? 240 : 40 + x * 3);
            p[1] = static_cast<uint8_t>(check ? 240 : 60 + y * 2);
            p[2] = static_cast<uint8_t>(check ? 240 : 160);
            p[3] = 255;
        }
    GameObject& banner = UiElement(s, canvas, "Banner", {0, 1}, {60, -170}, {90, 90});
    banner.Add<RawImage>([&](RawImage& r) { r.texture = Sprite::FromPixels("banner", 64, 64, std::move(pixels)); });
}

/// Registers "RenderTest": the landscape with the art kit scattered props and seven animals.
void RegisterRenderTestScene(bool night = false) {
    SceneManager::Register({"RenderTest", [night](Scene& s) {
        TerrainSettings settings;
        auto field = std::make_shared<Heightfield>(settings);
        GameObject& ground = s.Spawn("Terrain");
        ground.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = std::make_shared<const Mesh>(BuildTerrainMesh(*field)); });

        const Lake& lake = field->GetLake();
        GameObject& water = s.Spawn("Lake");
        water.Add<WaterSurface>([&](WaterSurface& w) {
            w.mesh = std::make_shared<const Mesh>(BuildWaterMesh(lake.centre, {lake.radius * 2.4f, lake.radius * 2.4f}, lake.waterLevel, 24));
        });

        std::map<std::pair<int, uint32_t>, InstancedProps*> groups;
        GameObject& props = s.Spawn("Props");
        for (const PropPlacement& p : ScatterProps(*field, ScatterSettings{})) {
            auto key = std::pair(static_cast<int>(p.kind), p.variant);
            InstancedProps*& g = groups[key];
            if (!g) {
                GameObject& o = s.Spawn(std::string(PropName(p.kind)) + std::to_string(p.variant), &props);
                g = &o.Add<InstancedProps>([&](InstancedProps& ip) {
                    ip.mesh = std::make_shared<const Mesh>(BuildProp(p.kind, p.variant));
                    if (p.kind == PropKind::GrassTuft) {
                        ip.castShadows = false;
                        ip.drawDistance = 70;
                    }
                });
            }
            g->AddPlacement(p.position, p.yaw, p.scale);
        }

        const char* clips[] = {"walk", "idle", "eat", "run", "idle", "walk", "idle"};
        for (size_t i = 0; i < AllAnimalKinds.size(); ++i) {
            AnimalKind kind = AllAnimalKinds[i];
            float angle = static_cast<float>(i) / 7.0f * 2 * Pi - 0.6f;
            Vec3 at{std::sin(angle) * 7.0f, 0, std::cos(angle) * 5.0f + 4};
            at.y = field->HeightAt(at.x, at.z);
            GameObject& animal = SpawnModel(s, BuildAnimal(kind), nullptr);
            animal.SetPosition(at);
            animal.SetRotation(Quat::AngleAxis(angle * Rad2Deg + 90, Vec3::Up()));
            animal.Add<Animator>([&](Animator& a) { a.controller = LoopController(kind, clips[i]); });
        }

        float groundAtCamera = field->HeightAt(0, -14);
        GameObject& camera = s.Spawn("Main Camera");
        camera.SetTag(Camera::MainTag);
        camera.Add<Camera>();
        camera.SetPosition({0, groundAtCamera + 5.5f, -14});
        camera.LookAt({0, field->HeightAt(0, 4) + 1.0f, 4});

        GameObject& sun = s.Spawn("Sun");
        sun.SetRotation(Quat::Euler(48, 35, 0));
        sun.Add<Light>([night](Light& l) {
            l.intensity = night ? 0.25f : 1.0f;
            l.color = night ? Color::Rgb(170, 190, 255) : Color::Rgb(255, 244, 225);
        });
        s.Spawn("Sky").Add<SkySettings>([night](SkySettings& k) { k.night = night; });

        GameObject& sparks = s.Spawn("Sparks");
        sparks.SetPosition({3, field->HeightAt(3, 2) + 0.3f, 2});
        sparks.Add<ParticleEmitter>([](ParticleEmitter& e) {
            e.rate = 40;
            e.speed = 3;
            e.gravity = 4;
            e.size = 0.25f;
            e.endSize = 0.05f;
            e.startColor = Color::Rgb(255, 200, 90);
            e.endColor = {1, 0.3f, 0.1f, 0};
            e.additive = true;
        });
        BuildHud(s);
    }, {}});
}


/// CPU time of every thread of the process, the renderer's workers included: unlike the
/// wall time it does not grow when other programs share the machine.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::unique_ptr<GlContext>& Context(std::string& error) {
    static std::unique_ptr<GlContext> context = CreateOffscreenContext(1280, 720, error);
    return context;
}

/// One frame per iteration: the whole frame loop (gameplay, animation, particles) and the
/// drawing, waited for to its end. The camera stands at the animals (as in play) or high
/// over the valley, where most of the landscape is in view.
void BM_Frame(benchmark::State& state, Vec3 eye, Vec3 target) {
    std::string error;
    std::unique_ptr<GlContext>& context = Context(error);
    if (!context) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    RegisterRenderTestScene(false);
    World world;
    world.Scenes().SetPrepareInline(true);
    std::unique_ptr<GlRenderer> made = GlRenderer::Create(world, *context, RendererSettings{}, error);
    if (!made) {
        state.SkipWithError(error.c_str());
        return;
    }
    GlRenderer& renderer = world.InstallService(std::move(made));
    world.Scenes().SwitchNow("RenderTest");
    if (GameObject* camera = world.FindWithTag(Camera::MainTag)) {
        camera->SetPosition(eye);
        camera->LookAt(target);
    }
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
    context->Finish();

    std::vector<double> times, submitTimes;
    double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Frame(1.0f / 60);
        auto mid = std::chrono::steady_clock::now();
        context->Finish();
        submitTimes.push_back(std::chrono::duration<double>(mid - start).count());
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["cpu_ms_all_threads"] = (ProcessCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    std::sort(submitTimes.begin(), submitTimes.end());
    state.counters["submit_ms"] = submitTimes[submitTimes.size() / 2] * 1000;
    const RenderStats& s = renderer.Stats();
    state.counters["median_ms"] = times[times.size() / 2] * 1000;
    state.counters["p90_ms"] = times[times.size() * 9 / 10] * 1000;
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["shadow_draws"] = s.shadowDrawCalls;
    state.counters["shadow_triangles"] = static_cast<double>(s.shadowTriangles);
    state.counters["placements"] = s.instances;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

BENCHMARK_CAPTURE(BM_Frame, GroundView, Vec3{0, 7, -14}, Vec3{0, 1.5f, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Frame, Overlook, Vec3{-150, 60, -150}, Vec3{20, 0, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);

}  // namespace
}  // namespace prowl
