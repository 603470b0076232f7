// GameSceneBench: what a frame of the free-roam scene costs headless and drawn, how it grows
// with the number of animals, and the animals' own per-frame logic as behaviours against the
// same logic written as a plain loop over a contiguous array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrameTiming.h"
#ifdef PROWL_HAS_DESKTOP
#include "OffscreenRenderer.h"
#endif
#include "app/GameSession.h"
#include "content/wildlife/WildlifeContent.h"
#include "content/world/Landscape.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/player/HitMove.h"
#include "game/player/Items.h"
#include "game/player/Move.h"
#include "game/wildlife/AnimalDieLogic.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/RandomSpawn.h"
#include "game/wildlife/Steering.h"
#include "game/wildlife/Wolf.h"
#include "platform/DesktopHost.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr std::array<WildKind, 6> Kinds{WildKind::Bear, WildKind::Pig,  WildKind::Wolf,
                                        WildKind::Goat, WildKind::Bull, WildKind::Deer};

/// A session as the headless runs make one: the game's content registered into its world,
/// scene preparation inline so every run plays the same frames. Its host turns gift notices
/// and adverts off: one would cover the scene and hold game time still, and the frames timed
/// would be those of a paused game.
SessionParts BenchParts() {
    SessionParts parts;
    parts.seed = 7;
    parts.prepareInline = true;
    DesktopHostSettings host;
    host.isShowNotice = "0";
    host.isShowAD = "0";
    host.houseAdverts = false;
    parts.host = std::make_unique<DesktopHost>(std::move(host));
    return parts;
}

/// "GameScene" loaded headless and played for two seconds: the spawner has stocked its
/// 17 animals, a task panel shows, the animals have fallen onto the ground.
struct LoadedScene {
    LoadedScene() {
        loaded = session.Start("GameScene");
        world.RunFrames(120, Dt);
        running = Time::Scale() > 0;
    }
    /// Adds animals of every kind in turn until `total` stand in the scene, placed as the
    /// spawner places them (each kind within its own ranges around the player) but on the
    /// ground, then lets them settle.
    void Populate(int total) {
        struct Range { int xMin, xMax, zMin, zMax; };
        constexpr std::array<Range, 6> ranges{{{-150, 250, -150, 350}, {-100, 130, -210, 120},
                                               {-100, 160, -180, 190}, {-130, 120, -14, 140},
                                               {-122, 110, -54, 140},  {-192, 160, -134, 140}}};
        const LandscapeArt& land = GameLandscape();
        Vec3 centre = FindWithTag("Player")->Position();
        RandomSource rng(11);
        for (int n = AnimalCount(), i = 0; n < total; ++n, ++i) {
            size_t k = static_cast<size_t>(i) % Kinds.size();
            const Range& r = ranges[k];
            float x = centre.x + static_cast<float>(rng.Range(r.xMin, r.xMax));
            float z = centre.z + static_cast<float>(rng.Range(r.zMin, r.zMax));
            world.Instantiate(*Templates::Load(WildTemplateName(Kinds[k])), {x, land.field.HeightAt(x, z) + 0.05f, z});
        }
        world.RunFrames(60, Dt);
    }
    int AnimalCount() const {
        int n = 0;
        for (WildKind k : Kinds) n += static_cast<int>(world.CountWithTag(TraitsOf(k).tag));
        return n;
    }
    GameSession session{BenchParts()};
    World& world = session.GetWorld();
    bool loaded = false;
    bool running = false;   // game time moves: nothing covers the scene
};

void BM_GameSceneFrame(benchmark::State& state) {
    LoadedScene scene;
    if (!scene.loaded) return state.SkipWithError("no scene named GameScene");
    if (!scene.running) return state.SkipWithError("GameScene holds game time still after its start");
    if (state.range(0) > 17) scene.Populate(static_cast<int>(state.range(0)));
    state.counters["animals"] = scene.AnimalCount();
    state.counters["objects"] = static_cast<double>(scene.world.ObjectCount());
    TimeFrames(state, [&] { scene.world.Frame(Dt); });
}
// A fixed number of frames from the same start, so that every run plays the same 10 s.
BENCHMARK(BM_GameSceneFrame)->Arg(17)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

#ifdef PROWL_HAS_DESKTOP
/// The same scene drawn at 1280 × 720 into an offscreen framebuffer: the whole frame loop and
/// the drawing, waited for to its end.
void BM_GameSceneRendered(benchmark::State& state) {
    GameSession session(BenchParts());
    World& world = session.GetWorld();
    GlContext* context = InstallOffscreenRenderer(state, world);
    if (!context) return;
    if (!session.Start("GameScene")) return state.SkipWithError("no scene named GameScene");
    world.RunFrames(120, Dt);
    context->Finish();
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    TimeFrames(state, [&] {
        world.Frame(Dt);
        context->Finish();
    });
}
BENCHMARK(BM_GameSceneRendered)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
#endif

// --- the animals' own logic: behaviours against a plain loop -----------------------------------

/// Where animal `i` of the logic benchmarks stands: both versions lay out the same herd.
struct Placement {
    WildKind kind;
    Vec3 position;
    Quat rotation;
};
std::vector<Placement> Herd(int count) {
    std::vector<Placement> herd;
    RandomSource rng(3);
    for (int i = 0; i < count; ++i) {
        Vec3 p{rng.Range(-100.0f, 100.0f), 0, rng.Range(-100.0f, 100.0f)};
        herd.push_back({Kinds[static_cast<size_t>(i) % Kinds.size()], p, Quat::AngleAxis(rng.Range(0.0f, 360.0f), Vec3::Up())});
    }
    return herd;
}

/// A scene of `count` animals as behaviours (with HitMove and AnimalDieLogic beside them), the
/// player, "GameManager" and the spawner; no colliders or bodies, and animators switched off so
/// that the animation pass is left out while their state and parameters still answer.
struct LogicScene {
    explicit LogicScene(int count) {
        Prefs::Install(std::make_unique<MemoryPreferences>());
        GameObject& player = world.Spawn("Predator");
        player.SetTag("Player");
        player.Add<Move>().SetEnabled(false);
        world.Spawn("GameManager").Add<Items>().SetEnabled(false);
        world.Spawn("AnimalSpawner").Add<RandomSpawn>();
        for (const Placement& at : Herd(count)) {
            WildKind kind = at.kind;
            GameObject& o = world.Spawn(WildTemplateName(kind));
            o.SetTag(std::string(TraitsOf(kind).tag));
            o.SetPosition(at.position);
            o.SetRotation(at.rotation);
            o.Add<Animator>([&](Animator& a) { a.controller = WildController(kind); }).SetEnabled(false);
            switch (kind) {
                case WildKind::Bear: o.Add<AnimalHP>(); break;
                case WildKind::Pig: o.Add<Pig>(); break;
                case WildKind::Wolf: o.Add<Wolf>(); break;
                case WildKind::Goat: o.Add<Goat>(); break;
                case WildKind::Bull: o.Add<Bull>(); break;
                case WildKind::Deer: o.Add<Dear>(); break;
            }
            o.Add<HitMove>();
            o.Add<AnimalDieLogic>();
        }
        world.RunFrames(2, Dt);
    }
    World world;
};

void BM_AnimalLogicBehaviours(benchmark::State& state) {
    LogicScene scene(static_cast<int>(state.range(0)));
    TimeFrames(state, [&] { scene.world.Frame(Dt); });
    // The same work on both sides: as many walking at the end.
    int walking = 0;
    for (GameObject* o : scene.world.AllObjects())
        if (auto* a = o->Get<Animal>()) walking += a->anm->GetBool("walk");
    state.counters["walking"] = walking;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimalLogicBehaviours)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

/// What the plain loop looks through, as the behaviours look through the scene's water sheets
/// and solid volumes: the logic scene has neither, so both lists stay empty.
struct PlainSurroundings {
    struct Pool {
        Vec2 centre;
        float radius, depth;
    };
    std::vector<Pool> water;
    std::vector<Vec3> solids;  // trunks of half a metre

    float DepthAt(Vec3 p) const {
        float depth = 0;
        for (const Pool& w : water)
            if ((Vec2{p.x, p.z} - w.centre).Length() < w.radius) depth = std::max(depth, w.depth);
        return depth;
    }
    bool Clear(Vec3 from, Vec3 direction, float reach) const {
        for (Vec3 s : solids) {
            float along = std::clamp(Dot(s - from, direction), 0.0f, reach);
            if (Distance(from + direction * along, s) < 0.5f) return false;
        }
        return true;
    }
};

/// The same steps as Animal::Update (and HitMove, AnimalDieLogic and the spawner's counts)
/// on plain data: what the behaviours would cost without the runtime around them.
struct PlainAnimal {
    Vec3 position;
    Quat rotation;
    const AnimalTraits* traits = nullptr;
    const std::string* state = nullptr;   // the first layer's state name, as an animator gives it
    const PlainAnimal* hitAnchor = nullptr;
    float hp = 0, s = 0, e = 1, fspeed = 0.6f, wadeDepth = 0.5f;
    int kind = 0;
    bool isDie = false, canBeEat = false, canplay = true, canAddPlayerExp = true, isplayatk = false;
    bool canRun = true, canAtk = false, reported = false, falling = false;
    bool attackFlag = false, walk = false, run = false;
    Vec3 lastDry;
    // the steering's choice, as Steering keeps it
    Vec3 heading, thoughtFor, stallFrom;
    double nextThink = 0, stallSince = 0, lastCall = -1;
};

/// Steering::Toward in the open: the straight line, chosen again every ThinkEvery seconds or
/// when it has turned, and kept while both shoulders and the water a step ahead are clear.
/// (The fan of other directions and the stall's detour never come into play in the open.)
Vec3 PlainToward(PlainAnimal& a, const PlainSurroundings& around, Vec3 goal, double now) {
    Vec3 flat{goal.x - a.position.x, 0, goal.z - a.position.z};
    float length = flat.Length();
    if (length < 1e-6f) return {};
    Vec3 straight = flat / length;
    if (now - a.lastCall > 0.5 || Distance(a.position, a.stallFrom) > Steering::StallDistance) {
        a.stallFrom = a.position;
        a.stallSince = now;
    }
    a.lastCall = now;
    if (now < a.nextThink && a.heading != Vec3{} && Dot(straight, a.thoughtFor) > 0.94f) return a.heading;
    a.nextThink = now + Steering::ThinkEvery;
    a.thoughtFor = straight;
    Vec3 side = Cross(Vec3::Up(), straight) * 0.3f;
    float reach = 0.5f + Steering::LookAhead;
    bool clear = around.DepthAt(a.position + straight * 1.5f) <= a.wadeDepth * 0.5f &&
                 around.Clear(a.position + side, straight, reach) && around.Clear(a.position - side, straight, reach);
    return a.heading = clear ? straight : Vec3{};
}

void PlainFrame(std::vector<PlainAnimal>& animals, const PlainSurroundings& around, Vec3 player, bool playerCreeps,
                float dt, double now, float& healthBar, std::array<int, 6>& counts) {
    counts.fill(0);
    for (PlainAnimal& a : animals) {
        float distance = Distance(a.position, player);
        if (a.traits->tag == "dear") {
            if (distance < 2.5f) a.canRun = false;
            if (distance > 6 || a.canAtk || playerCreeps) {
                a.run = false;
            } else if (a.canRun) {
                // No ground grid: a stride keeps its height.
                Vec3 to = a.position + a.rotation * Vec3{0, 0, 15 * dt};
                a.run = around.DepthAt(to) <= a.wadeDepth;
                if (a.run) a.position = to;
            }
        }
        a.isplayatk = *a.state == "attack";
        if (distance >= 5) a.attackFlag = false;
        float depth = a.isDie ? 0 : around.DepthAt(a.position);
        if (depth <= a.wadeDepth) a.lastDry = a.position;
        a.walk = false;
        if (!a.isDie && (distance >= a.traits->approachDistance || depth > a.wadeDepth)) {
            if (Vec3 way = PlainToward(a, around, player, now); way != Vec3{}) {
                a.position += a.rotation * Vec3{0, 0, a.fspeed * dt};
                a.rotation = Quat::LookRotation(way, Vec3::Up());
                a.walk = true;
            }
        }
        if (a.position.y < a.traits->fallOutHeight) a.falling = true;
        if (a.hp <= 0) {
            a.isDie = a.canBeEat = true;
            a.canplay = false;
        }
        a.s += dt;
        if (a.s >= a.e) {
            a.s = 0;
            if (a.isplayatk) healthBar -= a.traits->bite;
            if (a.hp <= 0 && a.canAddPlayerExp) a.canAddPlayerExp = false;
        }
        a.hitAnchor = &a;
        if (a.isDie && !a.reported) a.reported = true;
        ++counts[static_cast<size_t>(a.kind)];
    }
}

void BM_AnimalLogicPlainLoop(benchmark::State& state) {
    static const std::string idle = "idle";
    std::vector<PlainAnimal> animals;
    for (const Placement& at : Herd(static_cast<int>(state.range(0)))) {
        PlainAnimal& a = animals.emplace_back();
        a.kind = static_cast<int>(std::find(Kinds.begin(), Kinds.end(), at.kind) - Kinds.begin());
        a.traits = &TraitsOf(at.kind);
        a.position = at.position;
        a.rotation = at.rotation;
        a.hp = a.traits->hp;
        a.state = &idle;
    }
    float health = 1;
    std::array<int, 6> counts{};
    const std::array<int, 6> floors{1, 2, 2, 2, 2, 2};
    const PlainSurroundings around;
    double now = 0;
    TimeFrames(state, [&] {
        now += Dt;
        PlainFrame(animals, around, {}, false, Dt, now, health, counts);
        int below = 0;
        for (size_t k = 0; k < counts.size(); ++k) below += counts[k] <= floors[k];
        benchmark::DoNotOptimize(below);
        benchmark::ClobberMemory();
    });
    state.counters["walking"] = static_cast<double>(std::count_if(animals.begin(), animals.end(), [](auto& a) { return a.walk; }));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimalLogicPlainLoop)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace prowl
