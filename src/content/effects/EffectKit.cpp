// EffectKit: the emitters of each effect, their self-removal, and the floating label.
#include "content/effects/EffectKit.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/art/Shapes.h"
#include "content/effects/Spray.h"
#include "content/ui/UiKit.h"
#include "engine/SceneAssets.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/Billboad.h"
#include "game/presentation/Rotators.h"
#include "game/presentation/SC_Billboard.h"
#include "game/presentation/SelfRemoval.h"
#include "game/presentation/WorldLabel.h"

namespace prowl {
namespace {

// How an effect's instance goes: a burst after the usual 2 s, a lasting effect after its own
// time, a spell after its spell's.
enum class Ends { Burst, Life, Spell };

// Ties an effect to its template name, its caption and the way its instance is removed. Bursts
// leave life at 0 because their removal never reads it.
struct EffectRow {
    EffectKind kind;
    const char* name;
    const char* caption;
    Ends ends;
    float life;  ///< seconds, for lasting effects and spells
};

// The rows must stay in the order of EffectKind, because Row finds them by position and does not
// compare the kind column. A row out of place would give an effect another one's name, caption and
// ending.
constexpr std::array<EffectRow, 12> Rows{{
    {EffectKind::Fire, "Fire", "火焰", Ends::Life, 2.6f},
    {EffectKind::Smoke, "Smoke", "浓烟", Ends::Life, 4},
    {EffectKind::Explosion, "Explosion", "爆炸", Ends::Burst, 0},
    {EffectKind::Sparks, "Sparks", "火花", Ends::Burst, 0},
    {EffectKind::Splash, "Splash", "水花", Ends::Burst, 0},
    {EffectKind::Dust, "Dust", "尘土", Ends::Burst, 0},
    {EffectKind::Magic, "Magic", "魔法光环", Ends::Spell, 2.6f},
    {EffectKind::Snow, "Snow", "飘雪", Ends::Life, 5},
    {EffectKind::Fireworks, "Fireworks", "烟花", Ends::Burst, 0},
    {EffectKind::Heal, "Heal", "治愈光点", Ends::Spell, 2.6f},
    {EffectKind::Leaves, "Leaves", "落叶", Ends::Life, 5},
    {EffectKind::Rain, "Rain", "下雨", Ends::Life, 3},
}};

// Uses the enumerator's value as the index: Fire is 0 and Magic is 6, so Magic reads the seventh
// row. The kind must be one of the declared enumerators.
const EffectRow& Row(EffectKind kind) { return Rows[static_cast<size_t>(kind)]; }

/// A layer of an effect: a child of the effect's root at `at`, spraying up (or down, for
/// what falls from the sky).
struct LayerRow {
    EffectKind kind;
    const char* name;
    Vec3 at;
    bool downward;
    // Fields that a row leaves out keep Spray's own defaults. The named fields must follow the
    // order in which Spray declares them, or the table does not compile.
    Spray spray;
};

using K = EffectKind;
// The table is built on the first call and shared from then on. Several rows may carry the same
// kind, and that is how one effect gets several layers: Explosion has a fireball, smoke and
// debris.
const std::vector<LayerRow>& LayerRows() {
    // For a steady spray, rate times lifetime is roughly the number of particles alive, and
    // maxParticles has to leave room for it: Snow needs 70 * 5 = 350 of its 400, Rain 320 * 0.7 =
    // 224 of 400. Speed and lifetime together set the reach: a raindrop covers about 12 * 0.7 =
    // 8.4 m by its speed alone, enough to come down from its start at 8 m. Check these products
    // when changing any one value.
    static const std::vector<LayerRow> rows{
        {K::Fire, "Flames", {0, 0.1f, 0}, false,
         {.rate = 70, .lifetime = 0.9f, .speed = 1.8f, .spread = 14, .radius = 0.35f, .gravity = -2, .size = 0.7f,
          .endSize = 0.15f, .start = Color::Rgb(255, 190, 70), .end = {0.9f, 0.15f, 0.02f, 0}, .additive = true,
          .maxParticles = 120}},
        {K::Fire, "Embers", {0, 0.3f, 0}, false,
         {.rate = 12, .lifetime = 1.6f, .speed = 2.5f, .spread = 25, .radius = 0.3f, .size = 0.07f, .endSize = 0.02f,
          .start = Color::Rgb(255, 220, 120), .end = {1, 0.4f, 0.1f, 0}, .additive = true}},
        {K::Smoke, "Plume", {0, 0.2f, 0}, false,
         {.rate = 14, .lifetime = 3.2f, .speed = 1.3f, .spread = 18, .radius = 0.3f, .gravity = -0.5f, .drag = 0.3f,
          .size = 0.6f, .endSize = 2.6f, .start = {0.32f, 0.32f, 0.34f, 0.65f}, .end = {0.55f, 0.55f, 0.58f, 0}}},
        {K::Explosion, "Fireball", {0, 0.5f, 0}, false,
         {.lifetime = 0.8f, .speed = 8, .spread = 180, .radius = 0.5f, .gravity = -1, .drag = 3, .size = 1.1f,
          .endSize = 2.6f, .start = Color::Rgb(255, 220, 110), .end = {0.6f, 0.12f, 0.02f, 0}, .additive = true,
          .maxParticles = 200, .burst = 140}},
        {K::Explosion, "BlastSmoke", {0, 0.6f, 0}, false,
         {.lifetime = 2.2f, .speed = 4, .spread = 180, .radius = 0.8f, .gravity = -0.8f, .drag = 1.8f, .size = 1.4f,
          .endSize = 3.5f, .start = {0.22f, 0.2f, 0.2f, 0.7f}, .end = {0.4f, 0.4f, 0.4f, 0}, .burst = 50}},
        {K::Explosion, "Debris", {0, 0.5f, 0}, false,
         {.lifetime = 1.2f, .speed = 11, .spread = 70, .gravity = 12, .size = 0.14f, .endSize = 0.08f,
          .start = Color::Rgb(255, 200, 120), .end = {0.3f, 0.2f, 0.15f, 0.2f}, .burst = 60}},
        {K::Sparks, "Spray", {0, 0.3f, 0}, false,
         {.lifetime = 0.7f, .speed = 8, .spread = 55, .gravity = 9, .size = 0.09f, .endSize = 0.02f,
          .start = Color::Rgb(255, 250, 210), .end = {1, 0.6f, 0.1f, 0}, .additive = true, .burst = 90}},
        {K::Splash, "Droplets", {0, 0.1f, 0}, false,
         {.lifetime = 1, .speed = 6, .spread = 28, .radius = 0.3f, .gravity = 9.8f, .size = 0.16f, .endSize = 0.06f,
          .start = Color::Rgb(210, 235, 255), .end = {0.7f, 0.85f, 1, 0}, .burst = 80}},
        {K::Dust, "Cloud", {0, 0.2f, 0}, false,
         {.lifetime = 1.6f, .speed = 3, .spread = 85, .radius = 0.4f, .gravity = -0.3f, .drag = 2, .size = 0.5f,
          .endSize = 1.8f, .start = {0.62f, 0.52f, 0.38f, 0.6f}, .end = {0.7f, 0.62f, 0.5f, 0}, .burst = 45}},
        {K::Magic, "Motes", {0, 0.4f, 0}, false,
         {.rate = 70, .lifetime = 1.4f, .speed = 1, .spread = 10, .radius = 1, .gravity = -1, .size = 0.16f,
          .endSize = 0, .start = Color::Rgb(150, 230, 255), .end = {0.7f, 0.3f, 1, 0}, .additive = true}},
        {K::Snow, "Flakes", {0, 6, 0}, true,
         {.rate = 70, .lifetime = 5, .speed = 0.6f, .spread = 20, .radius = 5, .gravity = 0.4f, .size = 0.12f,
          .endSize = 0.1f, .start = {1, 1, 1, 0.95f}, .end = {1, 1, 1, 0.3f}, .maxParticles = 400}},
        {K::Fireworks, "Shell1", {0, 6, 0}, false,
         {.lifetime = 1.5f, .speed = 6, .spread = 180, .gravity = 2, .drag = 1, .size = 0.18f, .endSize = 0.05f,
          .start = Color::Rgb(255, 120, 200), .end = {1, 0.47f, 0.78f, 0}, .additive = true, .burst = 130}},
        {K::Fireworks, "Shell2", {0, 7.5f, 0}, false,
         {.lifetime = 1.5f, .speed = 6, .spread = 180, .gravity = 2, .drag = 1, .size = 0.18f, .endSize = 0.05f,
          .start = Color::Rgb(255, 220, 90), .end = {1, 0.86f, 0.35f, 0}, .additive = true, .burst = 130}},
        {K::Heal, "Glow", {0, 0.1f, 0}, false,
         {.rate = 40, .lifetime = 1.6f, .speed = 1.4f, .spread = 6, .radius = 0.8f, .size = 0.22f, .endSize = 0,
          .start = Color::Rgb(150, 255, 160), .end = {0.9f, 1, 0.6f, 0}, .additive = true}},
        {K::Leaves, "Fall", {0, 5, 0}, true,
         {.rate = 10, .lifetime = 5, .speed = 0.4f, .spread = 60, .radius = 3, .gravity = 0.6f, .drag = 0.5f,
          .size = 0.25f, .endSize = 0.2f, .start = Color::Rgb(220, 150, 40), .end = {0.5f, 0.6f, 0.15f, 0.4f}}},
        {K::Rain, "Drops", {0, 8, 0}, true,
         {.rate = 320, .lifetime = 0.7f, .speed = 12, .spread = 4, .radius = 5, .size = 0.05f, .endSize = 0.05f,
          .start = {0.75f, 0.85f, 1, 0.7f}, .end = {0.75f, 0.85f, 1, 0.3f}, .maxParticles = 400}},
    };
    return rows;
}

// Position and rotation are set relative to the root, so a layer keeps its place in the effect
// wherever the root is put.
void AddLayer(GameObject& root, const LayerRow& row) {
    GameObject& o = root.GetWorld().Spawn(row.name, &root);
    o.SetLocalPosition(row.at);
    // Half a turn about x points the upward spray at the ground. It turns the layer about its own
    // origin, so the layer stays at its height.
    if (row.downward) o.SetLocalRotation(RotX(180));
    AddSpray(o, row.spray);
}

// The magic effect's rune: a ring with six spokes in the x-y plane, drawn from both sides.
struct RuneMesh {
    std::shared_ptr<const Mesh> mesh;
};

// Fetches the rune from the current scene's assets and builds it only when it is not there yet, so
// magic effects share one mesh. RuneMesh gives the cache a type of its own to ask for.
std::shared_ptr<const Mesh> RuneDisc() {
    return SceneAssets::Current()
        .GetOrMake<RuneMesh>([] {
            MeshBuilder b;
            const Color glow = Color::Rgb(170, 120, 255, 0.8f);
            constexpr int Segments = 24;
            auto at = [](float a, float r) { return Vec3{std::cos(a) * r, std::sin(a) * r, 0}; };
            for (int i = 0; i < Segments; ++i) {
                // Each of the 24 segments spans 15 degrees, and the end angle of one is the start
                // angle of the next, which closes the ring.
                const float a0 = static_cast<float>(i) / Segments * 2 * Pi, a1 = static_cast<float>(i + 1) / Segments * 2 * Pi;
                // Two triangles fill the segment between radius 0.9 and 1.05.
                b.Triangle(at(a0, 0.9f), at(a1, 0.9f), at(a1, 1.05f), glow).Triangle(at(a0, 0.9f), at(a1, 1.05f), at(a0, 1.05f), glow);
                // The same two triangles with their corners in reverse order, so the ring also
                // shows from behind when back faces are culled. Change both lines together.
                b.Triangle(at(a1, 1.05f), at(a1, 0.9f), at(a0, 0.9f), glow).Triangle(at(a0, 1.05f), at(a1, 1.05f), at(a0, 0.9f), glow);
            }
            for (int k = 0; k < 6; ++k) {
                const float a = static_cast<float>(k) / 6 * 2 * Pi;
                // A spoke is 0.9 long and centred 0.45 out, so it runs from the middle to the
                // ring's inner edge. The box is long along y, which already points at 90 degrees,
                // hence the subtraction: the spoke at 60 degrees is turned by -30.
                b.Box({0.06f, 0.9f, 0.01f}, glow, Place(Vec3{std::cos(a), std::sin(a), 0} * 0.45f, RotZ(a * Rad2Deg - 90)));
            }
            return RuneMesh{std::make_shared<const Mesh>(b.Build())};
        })
        .mesh;
}

}  // namespace

const char* EffectName(EffectKind kind) { return Row(kind).name; }
const char* EffectCaption(EffectKind kind) { return Row(kind).caption; }
// Registration and the code that asks for an effect both take the name from here, so they cannot
// drift apart: Fire gives "EffectFire".
std::string EffectTemplate(EffectKind kind) { return std::string("Effect") + EffectName(kind); }

// Scans the whole layer table and adds each row of the given kind as a child, in table order.
// Nothing here ends the effect, so a caller that uses it without the templates has to remove the
// root itself.
void BuildEffect(GameObject& root, EffectKind kind) {
    for (const LayerRow& row : LayerRows())
        if (row.kind == kind) AddLayer(root, row);
    if (kind != EffectKind::Magic) return;
    // A rune that faces the camera (the parent aims) and turns in its own plane (the child spins).
    GameObject& rune = root.GetWorld().Spawn("Rune", &root);
    // At this height the ring, 1.05 in radius, clears the root's ground level by 0.15 when it
    // stands upright.
    rune.SetLocalPosition({0, 1.2f, 0});
    rune.Add<SC_Billboard>();
    // The spin needs an object of its own: on the rune itself, turning and facing the camera would
    // both be changing one rotation.
    GameObject& disc = root.GetWorld().Spawn("RuneDisc", &rune);
    disc.Add<MeshRenderer>([](MeshRenderer& r) {
        r.mesh = RuneDisc();
        r.material.shading = Shading::Unlit;
        // The glow colour has an alpha of 0.8, which shows only when the material blends.
        r.material.transparent = true;
        r.castShadows = false;
    });
    disc.Add<RotatorZ>([](RotatorZ& r) { r.rotationVelocityZ = 90; });
}

// Stores one recipe per effect; the layers are made when a recipe runs on a new root. Each recipe
// captures its kind by value, because it runs after the loop variable is gone.
void RegisterEffectTemplates() {
    for (EffectKind kind : AllEffects)
        Templates::Register({EffectTemplate(kind), [kind](GameObject& root) {
                                 BuildEffect(root, kind);
                                 const EffectRow& row = Row(kind);
                                 // Each way of ending adds a different component to the root, so
                                 // the layers under it go as well. A new Ends value needs a case
                                 // here, otherwise its effects would stay in the world.
                                 switch (row.ends) {
                                 case Ends::Burst: root.Add<DestroySelf>(); break;
                                 case Ends::Life: root.Add<LifeTime>([&](LifeTime& t) { t.lifeTime = row.life; }); break;
                                 case Ends::Spell:
                                     // Magic and Heal take this path, both with 2.6 s from the
                                     // table.
                                     root.Add<SC_SpellDuration>([&](SC_SpellDuration& d) { d.spellDuration = row.life; });
                                     break;
                                 }
                             }});
    // The root holds the canvas and the component that faces it to the viewer, while the text and
    // WorldLabel sit on its child. The text starts empty, so the template itself carries no
    // wording.
    Templates::Register({"FloatingLabel", [](GameObject& root) {
                             root.Add<Billboad>();
                             root.Add<Canvas>([](Canvas& c) { c.sortingOrder = 8; });
                             GameObject& label = UiElement(root, "Label", {0, 0}, {0, 0}, {240, 50});
                             UiLabel(label, "", 34, TextAlign::MiddleCenter);
                             label.Add<WorldLabel>();
                         }});
}

}  // namespace prowl
