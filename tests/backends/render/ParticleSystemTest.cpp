// Particle simulation in game time: births by rate, bursts, lifetimes, limits and pauses.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"

namespace prowl::test {
namespace {

// Each test builds a fresh World, spawns one emitter through this helper, moves time on with
// RunFrames and then reads the live particles. Lifetime jitter is zero, so the frame of each death
// can be worked out from a frame being a sixtieth of a second. Births come from the rate as frames
// pass or from Burst at once; a rate of zero leaves only the bursts.
ParticleEmitter& Emitter(World& w, float rate, float lifetime) {
    return w.Spawn("Sparks").Add<ParticleEmitter>([&](ParticleEmitter& e) {
        e.rate = rate;
        e.lifetime = lifetime;
        e.lifetimeJitter = 0;
    });
}

TEST(ParticleSystem, RateGivesBirthsPerSecondAndLifetimeBoundsTheCount) {
    World w;
    ParticleEmitter& e = Emitter(w, 30, 0.5f);
    w.RunFrames(15);  // a quarter of a second
    // 30 births a second over 0.25 s make 7.5, so 7 and 8 both pass.
    EXPECT_NEAR(e.ParticleCount(), 7, 1);
    w.RunFrames(105);  // steady state: rate × lifetime alive at once
    EXPECT_NEAR(e.ParticleCount(), 15, 1);
    EXPECT_EQ(w.Service<ParticleSystem>().ParticleCount(), e.ParticleCount());
    for (const Particle& p : e.Particles()) EXPECT_LT(p.age, 0.5f);
}

TEST(ParticleSystem, BurstAddsAtOnceUpToTheLimitAndTheyDieAfterTheirLifetime) {
    World w;
    ParticleEmitter& e = Emitter(w, 0, 0.5f);
    e.maxParticles = 50;
    e.Burst(30);
    EXPECT_EQ(e.ParticleCount(), 30);
    e.Burst(30);
    // 30 alive and 30 asked for would be 60; the limit lets only 20 of the second burst in.
    EXPECT_EQ(e.ParticleCount(), 50);
    e.Burst(-4);
    EXPECT_EQ(e.ParticleCount(), 50);
    // 29 frames are 0.483 s and 31 are 0.517 s, so the checks stay clear of frame 30, where
    // rounding could decide whether a particle of 0.5 s still lives.
    w.RunFrames(29);
    EXPECT_EQ(e.ParticleCount(), 50);
    w.RunFrames(2);
    EXPECT_EQ(e.ParticleCount(), 0);
}

TEST(ParticleSystem, ParticlesFlyAlongTheEmittersUpWithinTheConeAndFall) {
    World w;
    ParticleEmitter& e = Emitter(w, 0, 2);
    e.Object().SetPosition({0, 1, 0});
    e.spread = 20;
    e.speed = 5;
    e.speedJitter = 0;
    e.gravity = 10;
    e.Burst(100);
    for (const Particle& p : e.Particles()) {
        // The emitter is not rotated, so its up is +y, and a unit direction within 20 degrees of
        // it has y of at least cos 20° ≈ 0.94.
        EXPECT_GE(p.velocity.Normalized().y, std::cos(20 * Deg2Rad) - 1e-4f);
        EXPECT_NEAR(p.velocity.Length(), 5, 1e-3f);
    }
    w.RunFrames(30);
    // At most 5 upwards, less 10 × 0.5 s, leaves 0 or below; the lifetime of 2 s keeps the
    // particles alive for the check.
    for (const Particle& p : e.Particles()) EXPECT_LT(p.velocity.y, 0.1f);  // after 0.5 s gravity has turned them
}

TEST(ParticleSystem, PausedTimeHoldsParticlesAndDisablingClearsThem) {
    World w;
    ParticleEmitter& e = Emitter(w, 20, 1);
    // One frame at 20 a second is only a third of a birth, so the burst makes sure that
    // Particles()[0] exists.
    e.Burst(5);
    w.RunFrames(1);
    int alive = e.ParticleCount();
    Vec3 where = e.Particles()[0].position;
    w.Time().timeScale = 0;
    // Unpaused, these 2 s would outlast the lifetime of 1 s.
    w.RunFrames(120);
    EXPECT_EQ(e.ParticleCount(), alive);
    EXPECT_EQ(e.Particles()[0].position, where);
    w.Time().timeScale = 1;
    e.SetEnabled(false);
    EXPECT_EQ(e.ParticleCount(), 0);
    w.RunFrames(10);
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_EQ(w.Service<ParticleSystem>().Emitters().size(), 0u);
}

TEST(ParticleSystem, ColourAndSizeRunFromBirthToDeath) {
    World w;
    ParticleEmitter& e = Emitter(w, 0, 1);
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
    e.size = 1;
    e.endSize = 3;
    EXPECT_EQ(e.ColorAt(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(e.ColorAt(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    // Past the end of life the colour stays at endColor instead of running on.
    EXPECT_EQ(e.ColorAt(7), (Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(e.SizeAt(0.5f), 2);
}

TEST(ParticleSystem, SameSeedSameSpray) {
    auto spray = [] {
        World w;
        ParticleEmitter& e = Emitter(w, 25, 1);
        w.RunFrames(40);
        std::vector<Vec3> out;
        for (const Particle& p : e.Particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(spray(), spray());
}

}  // namespace
}  // namespace prowl::test
