// Physics step cost: one step with reports on a 1 km² terrain, 2,000 static volumes and
// 1,000 moving bodies, with the engine-side allocations it makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace prowl {
namespace {

// 257 samples along a side enclose 256 cells, so Cell is 1000 / 256 = 3.90625 m; a change to
// Samples alters the resolution and keeps the kilometre.
constexpr int Samples = 257;                       // per side
constexpr float Cell = 1000.0f / (Samples - 1);    // metres: 1 km across
constexpr int StaticVolumes = 2000;
constexpr int MovingBodies = 1000;
constexpr float Speed = 1.5f;                      // m/s, an animal's walk

// The two terms have amplitudes 8 and 3, so heights stay within 11 m of zero.
float Hills(float x, float z) {
    return 8 * std::sin(x / 60) * std::cos(z / 45) + 3 * std::sin(x / 17 + z / 23);
}

/// What moves: a body walked forward by code every step, as the animals are.
struct Mover {
    // Not owned: the object belongs to the world of the same Landscape.
    GameObject* object;
    Vec3 heading;
};

/// The scene: terrain, trees and rocks, and animals (a box body each, and with
/// `detectors` a trigger sphere on a child, as every animal carries).
struct Landscape {
    World world;
    std::vector<Mover> movers;

    explicit Landscape(bool detectors) {
        std::mt19937 rng(7);
        // Positions stay 20 m inside the terrain, the same margin at which Step turns a body
        // round.
        std::uniform_real_distribution<float> across(20, 980), turn(0, 2 * Pi), unit(0, 1);
        world.BeginBuild();
        auto& ground = world.Spawn("Ground");
        auto& terrain = ground.Add<TerrainCollider>();
        // Row by row: r runs along z and c along x, so the sample at r = 1, c = 2 has index 259.
        std::vector<float> heights(Samples * Samples);
        for (int r = 0; r < Samples; ++r)
            for (int c = 0; c < Samples; ++c) heights[r * Samples + c] = Hills(c * Cell, r * Cell);
        // Must come before the loops below, which ask the terrain for the height under each
        // object.
        terrain.SetHeights(Samples, Samples, Cell, std::move(heights));

        for (int i = 0; i < StaticVolumes; ++i) {
            float x = across(rng), z = across(rng);
            // Odd i gives 1,000 capsule trees; of the even ones, multiples of 4 give 500 boxes and
            // the rest 500 spheres.
            auto& o = world.Spawn(i % 2 ? "Tree" : "Rock");
            float y = terrain.HeightAt(x, z);
            if (i % 2) {
                // Half the capsule's height of 6, so that its foot rather than its middle meets
                // the ground.
                o.SetPosition({x, y + 3, z});
                o.Add<CapsuleCollider>([](CapsuleCollider& c) {
                    c.radius = 0.4f;
                    c.height = 6;
                });
            } else if (i % 4 == 0) {
                o.SetPosition({x, y, z});
                o.SetRotation(Quat::AngleAxis(turn(rng) * Rad2Deg, {0, 1, 0}));
                o.Add<BoxCollider>([&](BoxCollider& b) { b.size = {1 + 2 * unit(rng), 1.5f, 1 + 2 * unit(rng)}; });
            } else {
                o.SetPosition({x, y, z});
                o.Add<SphereCollider>([&](SphereCollider& s) { s.radius = 0.5f + unit(rng); });
            }
        }

        for (int i = 0; i < MovingBodies; ++i) {
            float x = across(rng), z = across(rng), yaw = turn(rng);
            auto& o = world.Spawn("Animal");
            // The box's centre offset puts its underside at the object's origin, so each body
            // starts 0.6 m up and drops during the settling steps.
            o.SetPosition({x, terrain.HeightAt(x, z) + 0.6f, z});
            o.SetRotation(Quat::AngleAxis(yaw * Rad2Deg, {0, 1, 0}));
            o.Add<BoxCollider>([](BoxCollider& b) {
                b.size = {0.8f, 1, 1.6f};
                b.center = {0, 0.5f, 0};
            });
            o.Add<Rigidbody>([](Rigidbody& rb) {
                rb.mass = 60;
                rb.freezeRotation = true;
            });
            if (detectors) {
                // Draws no random number, so the layout is the same with and without detectors.
                auto& d = world.Spawn("Detector", &o);
                d.Add<SphereCollider>([](SphereCollider& s) {
                    s.radius = 1.5f;
                    s.isTrigger = true;
                });
            }
            // Forward (+z) turned by yaw, in radians here: a yaw of Pi / 2 walks along +x. The
            // vector has unit length, so Speed alone sets the pace.
            movers.push_back({&o, {std::sin(yaw), 0, std::cos(yaw)}});
        }
        world.EndBuild();
        // Let everything land and settle before measuring.
        for (int i = 0; i < 100; ++i) Step();
    }

    void Step() {
        constexpr float dt = TimeState::FixedDeltaTime;
        for (Mover& m : movers) {
            Vec3 p = m.object->Position();
            // Reverses the whole heading, so the body goes back along its own line; its rotation
            // is left as it was.
            if (p.x < 20 || p.x > 980 || p.z < 20 || p.z > 980) m.heading = -m.heading;
            m.object->SetPosition(p + m.heading * (Speed * dt));
        }
        // Called directly instead of through a world frame, so the time holds only the walking
        // above, the step and its reports.
        PhysicsWorld& physics = world.Service<PhysicsWorld>();
        physics.PhysicsStep(world, dt);
        physics.PhysicsReports(world);
    }
};

void RunSteps(benchmark::State& state, bool detectors) {
    Landscape scene(detectors);
    // Read after the scene is built and settled, so that only allocations of the measured steps
    // count.
    long before = prowl::bench::allocations.load();
    long steps = 0;
    for (auto _ : state) {
        scene.Step();
        ++steps;
    }
    // The lower bound of 1 avoids a division by zero if the loop ran no step. 3,000 allocations
    // over 1,500 steps would report 2.
    state.counters["allocations/step"] =
        static_cast<double>(prowl::bench::allocations.load() - before) / static_cast<double>(std::max(1L, steps));
    state.counters["colliders"] = static_cast<double>(scene.world.Service<PhysicsWorld>().ColliderCount());
}

void BM_PhysicsStep(benchmark::State& state) { RunSteps(state, false); }
void BM_PhysicsStepWithDetectors(benchmark::State& state) { RunSteps(state, true); }

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PhysicsStepWithDetectors)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace prowl
