// EffectKit: the emitters of each effect, their self-removal, and the floating label.
#include "content/effects/EffectKit.h"

#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "content/art/Shapes.h"
#include "content/ui/UiKit.h"
#include "engine/SceneAssets.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/Billboad.h"
#include "game/presentation/ParticleBurst.h"
#include "game/presentation/Rotators.h"
#include "game/presentation/SC_Billboard.h"
#include "game/presentation/SelfRemoval.h"
#include "game/presentation/WorldLabel.h"

namespace prowl {
namespace {

struct EffectRow {
    EffectKind kind;
    const char* name;
    const char* caption;
    float life;  ///< seconds a template instance lives; 0 for bursts (DestroySelf's 2 s)
};

constexpr std::array<EffectRow, 12> Rows{{
    {EffectKind::Fire, "Fire", "火焰", 2.6f},
    {EffectKind::Smoke, "Smoke", "浓烟", 4},
    {EffectKind::Explosion, "Explosion", "爆炸", 0},
    {EffectKind::Sparks, "Sparks", "火花", 0},
    {EffectKind::Splash, "Splash", "水花", 0},
    {EffectKind::Dust, "Dust", "尘土", 0},
    {EffectKind::Magic, "Magic", "魔法光环", 2.6f},
    {EffectKind::Snow, "Snow", "飘雪", 5},
    {EffectKind::Fireworks, "Fireworks", "烟花", 0},
    {EffectKind::Heal, "Heal", "治愈光点", 2.6f},
    {EffectKind::Leaves, "Leaves", "落叶", 5},
    {EffectKind::Rain, "Rain", "下雨", 3},
}};

const EffectRow& Row(EffectKind kind) { return Rows[static_cast<size_t>(kind)]; }

// One emitter on a child of `root` at `at`, turned by `turn` (its up is where particles fly).
ParticleEmitter& Layer(GameObject& root, const char* name, Vec3 at, const std::function<void(ParticleEmitter&)>& setup,
                       Quat turn = {}) {
    GameObject& o = root.GetWorld().Spawn(name, &root);
    o.SetLocalPosition(at);
    o.SetLocalRotation(turn);
    return o.Add<ParticleEmitter>(setup);
}

// A burst of `count` each time the layer comes on.
void Burst(ParticleEmitter& e, int count) {
    e.rate = 0;
    e.emitting = false;
    e.Object().Add<ParticleBurst>([&](ParticleBurst& b) { b.count = count; });
}

// The magic effect's rune: a ring with six spokes in the x-y plane, drawn from both sides.
struct RuneMesh {
    std::shared_ptr<const Mesh> mesh;
};

std::shared_ptr<const Mesh> RuneDisc() {
    return SceneAssets::Current()
        .GetOrMake<RuneMesh>([] {
            MeshBuilder b;
            const Color glow = Color::Rgb(170, 120, 255, 0.8f);
            constexpr int Segments = 24;
            auto at = [](float a, float r) { return Vec3{std::cos(a) * r, std::sin(a) * r, 0}; };
            for (int i = 0; i < Segments; ++i) {
                const float a0 = static_cast<float>(i) / Segments * 2 * Pi, a1 = static_cast<float>(i + 1) / Segments * 2 * Pi;
                b.Triangle(at(a0, 0.9f), at(a1, 0.9f), at(a1, 1.05f), glow).Triangle(at(a0, 0.9f), at(a1, 1.05f), at(a0, 1.05f), glow);
                b.Triangle(at(a1, 1.05f), at(a1, 0.9f), at(a0, 0.9f), glow).Triangle(at(a0, 1.05f), at(a1, 1.05f), at(a0, 0.9f), glow);
            }
            for (int k = 0; k < 6; ++k) {
                const float a = static_cast<float>(k) / 6 * 2 * Pi;
                b.Box({0.06f, 0.9f, 0.01f}, glow, Place(Vec3{std::cos(a), std::sin(a), 0} * 0.45f, RotZ(a * Rad2Deg - 90)));
            }
            return RuneMesh{std::make_shared<const Mesh>(b.Build())};
        })
        .mesh;
}

}  // namespace

const char* EffectName(EffectKind kind) { return Row(kind).name; }
const char* EffectCaption(EffectKind kind) { return Row(kind).caption; }
std::string EffectTemplate(EffectKind kind) { return std::string("Effect") + EffectName(kind); }

void BuildEffect(GameObject& root, EffectKind kind) {
    switch (kind) {
    case EffectKind::Fire:
        Layer(root, "Flames", {0, 0.1f, 0}, [](ParticleEmitter& e) {
            e.rate = 70;
            e.lifetime = 0.9f;
            e.speed = 1.8f;
            e.spread = 14;
            e.radius = 0.35f;
            e.gravity = -2;
            e.size = 0.7f;
            e.endSize = 0.15f;
            e.startColor = Color::Rgb(255, 190, 70);
            e.endColor = Color{0.9f, 0.15f, 0.02f, 0};
            e.additive = true;
            e.maxParticles = 120;
        });
        Layer(root, "Embers", {0, 0.3f, 0}, [](ParticleEmitter& e) {
            e.rate = 12;
            e.lifetime = 1.6f;
            e.speed = 2.5f;
            e.spread = 25;
            e.radius = 0.3f;
            e.size = 0.07f;
            e.endSize = 0.02f;
            e.startColor = Color::Rgb(255, 220, 120);
            e.endColor = Color{1, 0.4f, 0.1f, 0};
            e.additive = true;
        });
        break;
    case EffectKind::Smoke:
        Layer(root, "Plume", {0, 0.2f, 0}, [](ParticleEmitter& e) {
            e.rate = 14;
            e.lifetime = 3.2f;
            e.speed = 1.3f;
            e.spread = 18;
            e.radius = 0.3f;
            e.gravity = -0.5f;
            e.drag = 0.3f;
            e.size = 0.6f;
            e.endSize = 2.6f;
            e.startColor = Color{0.32f, 0.32f, 0.34f, 0.65f};
            e.endColor = Color{0.55f, 0.55f, 0.58f, 0};
        });
        break;
    case EffectKind::Explosion:
        Burst(Layer(root, "Fireball", {0, 0.5f, 0}, [](ParticleEmitter& e) {
                  e.lifetime = 0.8f;
                  e.speed = 8;
                  e.spread = 180;
                  e.radius = 0.5f;
                  e.drag = 3;
                  e.gravity = -1;
                  e.size = 1.1f;
                  e.endSize = 2.6f;
                  e.startColor = Color::Rgb(255, 220, 110);
                  e.endColor = Color{0.6f, 0.12f, 0.02f, 0};
                  e.additive = true;
                  e.maxParticles = 200;
              }),
              140);
        Burst(Layer(root, "BlastSmoke", {0, 0.6f, 0}, [](ParticleEmitter& e) {
                  e.lifetime = 2.2f;
                  e.speed = 4;
                  e.spread = 180;
                  e.radius = 0.8f;
                  e.drag = 1.8f;
                  e.gravity = -0.8f;
                  e.size = 1.4f;
                  e.endSize = 3.5f;
                  e.startColor = Color{0.22f, 0.2f, 0.2f, 0.7f};
                  e.endColor = Color{0.4f, 0.4f, 0.4f, 0};
              }),
              50);
        Burst(Layer(root, "Debris", {0, 0.5f, 0}, [](ParticleEmitter& e) {
                  e.lifetime = 1.2f;
                  e.speed = 11;
                  e.spread = 70;
                  e.gravity = 12;
                  e.size = 0.14f;
                  e.endSize = 0.08f;
                  e.startColor = Color::Rgb(255, 200, 120);
                  e.endColor = Color{0.3f, 0.2f, 0.15f, 0.2f};
              }),
              60);
        break;
    case EffectKind::Sparks:
        Burst(Layer(root, "Spray", {0, 0.3f, 0}, [](ParticleEmitter& e) {
                  e.lifetime = 0.7f;
                  e.speed = 8;
                  e.spread = 55;
                  e.gravity = 9;
                  e.size = 0.09f;
                  e.endSize = 0.02f;
                  e.startColor = Color::Rgb(255, 250, 210);
                  e.endColor = Color{1, 0.6f, 0.1f, 0};
                  e.additive = true;
              }),
              90);
        break;
    case EffectKind::Splash:
        Burst(Layer(root, "Droplets", {0, 0.1f, 0}, [](ParticleEmitter& e) {
                  e.lifetime = 1;
                  e.speed = 6;
                  e.spread = 28;
                  e.radius = 0.3f;
                  e.gravity = 9.8f;
                  e.size = 0.16f;
                  e.endSize = 0.06f;
                  e.startColor = Color::Rgb(210, 235, 255);
                  e.endColor = Color{0.7f, 0.85f, 1, 0};
              }),
              80);
        break;
    case EffectKind::Dust:
        Burst(Layer(root, "Cloud", {0, 0.2f, 0}, [](ParticleEmitter& e) {
                  e.lifetime = 1.6f;
                  e.speed = 3;
                  e.spread = 85;
                  e.radius = 0.4f;
                  e.drag = 2;
                  e.gravity = -0.3f;
                  e.size = 0.5f;
                  e.endSize = 1.8f;
                  e.startColor = Color{0.62f, 0.52f, 0.38f, 0.6f};
                  e.endColor = Color{0.7f, 0.62f, 0.5f, 0};
              }),
              45);
        break;
    case EffectKind::Magic: {
        Layer(root, "Motes", {0, 0.4f, 0}, [](ParticleEmitter& e) {
            e.rate = 70;
            e.lifetime = 1.4f;
            e.speed = 1;
            e.spread = 10;
            e.radius = 1;
            e.gravity = -1;
            e.size = 0.16f;
            e.endSize = 0;
            e.startColor = Color::Rgb(150, 230, 255);
            e.endColor = Color{0.7f, 0.3f, 1, 0};
            e.additive = true;
        });
        // A rune that faces the camera (the parent aims) and turns in its own plane (the child spins).
        GameObject& rune = root.GetWorld().Spawn("Rune", &root);
        rune.SetLocalPosition({0, 1.2f, 0});
        rune.Add<SC_Billboard>();
        GameObject& disc = root.GetWorld().Spawn("RuneDisc", &rune);
        disc.Add<MeshRenderer>([](MeshRenderer& r) {
            r.mesh = RuneDisc();
            r.material.shading = Shading::Unlit;
            r.material.transparent = true;
            r.castShadows = false;
        });
        disc.Add<RotatorZ>([](RotatorZ& r) { r.rotationVelocityZ = 90; });
        break;
    }
    case EffectKind::Snow:
        Layer(root, "Flakes", {0, 6, 0}, [](ParticleEmitter& e) {
            e.rate = 70;
            e.lifetime = 5;
            e.speed = 0.6f;
            e.spread = 20;
            e.radius = 5;
            e.gravity = 0.4f;
            e.size = 0.12f;
            e.endSize = 0.1f;
            e.startColor = Color{1, 1, 1, 0.95f};
            e.endColor = Color{1, 1, 1, 0.3f};
            e.maxParticles = 400;
        }, RotX(180));
        break;
    case EffectKind::Fireworks:
        for (auto [name, height, colour] : {std::tuple{"Shell1", 6.0f, Color::Rgb(255, 120, 200)},
                                            std::tuple{"Shell2", 7.5f, Color::Rgb(255, 220, 90)}})
            Burst(Layer(root, name, {0, height, 0}, [colour = colour](ParticleEmitter& e) {
                      e.lifetime = 1.5f;
                      e.speed = 6;
                      e.spread = 180;
                      e.gravity = 2;
                      e.drag = 1;
                      e.size = 0.18f;
                      e.endSize = 0.05f;
                      e.startColor = colour;
                      e.endColor = Color{colour.r, colour.g, colour.b, 0};
                      e.additive = true;
                  }),
                  130);
        break;
    case EffectKind::Heal:
        Layer(root, "Glow", {0, 0.1f, 0}, [](ParticleEmitter& e) {
            e.rate = 40;
            e.lifetime = 1.6f;
            e.speed = 1.4f;
            e.spread = 6;
            e.radius = 0.8f;
            e.size = 0.22f;
            e.endSize = 0;
            e.startColor = Color::Rgb(150, 255, 160);
            e.endColor = Color{0.9f, 1, 0.6f, 0};
            e.additive = true;
        });
        break;
    case EffectKind::Leaves:
        Layer(root, "Fall", {0, 5, 0}, [](ParticleEmitter& e) {
            e.rate = 10;
            e.lifetime = 5;
            e.speed = 0.4f;
            e.spread = 60;
            e.radius = 3;
            e.gravity = 0.6f;
            e.drag = 0.5f;
            e.size = 0.25f;
            e.endSize = 0.2f;
            e.startColor = Color::Rgb(220, 150, 40);
            e.endColor = Color{0.5f, 0.6f, 0.15f, 0.4f};
        }, RotX(180));
        break;
    case EffectKind::Rain:
        Layer(root, "Drops", {0, 8, 0}, [](ParticleEmitter& e) {
            e.rate = 320;
            e.lifetime = 0.7f;
            e.speed = 12;
            e.spread = 4;
            e.radius = 5;
            e.size = 0.05f;
            e.endSize = 0.05f;
            e.startColor = Color{0.75f, 0.85f, 1, 0.7f};
            e.endColor = Color{0.75f, 0.85f, 1, 0.3f};
            e.maxParticles = 400;
        }, RotX(180));
        break;
    }
}

void RegisterEffectTemplates() {
    for (EffectKind kind : AllEffects)
        Templates::Register({EffectTemplate(kind), [kind](GameObject& root) {
                                 BuildEffect(root, kind);
                                 // Bursts go after the usual 2 s; lasting effects after their own time.
                                 if (const float life = Row(kind).life; life > 0)
                                     root.Add<LifeTime>([&](LifeTime& t) { t.lifeTime = life; });
                                 else
                                     root.Add<DestroySelf>();
                             }});
    Templates::Register({"FloatingLabel", [](GameObject& root) {
                             root.Add<Billboad>();
                             root.Add<Canvas>([](Canvas& c) { c.sortingOrder = 8; });
                             GameObject& label = UiElement(root, "Label", {0, 0}, {0, 0}, {240, 50});
                             UiLabel(label, "", 34, TextAlign::MiddleCenter);
                             label.Add<WorldLabel>();
                         }});
}

}  // namespace prowl
