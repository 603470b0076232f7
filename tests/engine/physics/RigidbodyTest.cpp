// Rigid bodies: force modes, explosions, gravity and kinematic switches, bodies added late.
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestKit.h"

namespace prowl::test {
namespace {

// Puts crates through forces, field switches and placements by code, then compares speed and
// position with values worked out from the 0.02 s step. Changes are made on the component or its
// object between calls to Step and show their effect in the steps that follow. Most scenes switch
// gravity off or add a floor, so that one influence can be judged by itself.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, for 10 units on a 2 kg body
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsNamed) {
    World w;
    auto& o = Crate(w, "Body", {0, 0, 0}, false);
    auto& rb = *o.Get<Rigidbody>();
    rb.mass = 2;
    rb.AddForce({10, 0, 0}, GetParam().mode);
    Step(w);
    EXPECT_NEAR(rb.Velocity().x, GetParam().expectedSpeed, 1e-4f);
    Step(w);  // a force lasts one step only
    EXPECT_NEAR(rb.Velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// On 2 kg, Force gives 10 / 2 * 0.02 = 0.1 m/s and Impulse 10 / 2 = 5. Acceleration and
// VelocityChange leave mass out and give 0.2 and 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 10 / 2.0f * 0.02f},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 10 * 0.02f},
                                         ForceCase{"Impulse", ForceMode::Impulse, 10 / 2.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 10}),
                         CaseName());

TEST(Rigidbody, ExplosionPushesMoreWhenNearerAndNothingOutsideItsRadius) {
    World w;
    const float distances[] = {2, 5, 8, 10.5f, 14};
    std::vector<Rigidbody*> bodies;
    for (float d : distances) bodies.push_back(Crate(w, "Body", {d, 0, 0}, false).Get<Rigidbody>());
    Step(w);

    for (Rigidbody* rb : bodies) rb->AddExplosionForce(100, {0, 0, 0}, 10);
    Step(w);

    for (size_t i = 0; i < bodies.size(); ++i) {
        float d = distances[i];
        // Strength falls off linearly with the distance to the body's centre: 1.6 m/s at 2 m, 1.0
        // at 5 m and 0.4 at 8 m. Measuring to the near face of the box at 8 m would give 0.5.
        float expected = d > 10 ? 0 : 100 * (1 - d / 10) * 0.02f;  // force over one step, 1 kg
        EXPECT_NEAR(bodies[i]->Velocity().x, expected, 1e-4f) << "at " << d;
        EXPECT_NEAR(bodies[i]->Velocity().y, 0, 1e-5f);
    }
    EXPECT_GT(bodies[0]->Velocity().x, bodies[1]->Velocity().x);
    EXPECT_GT(bodies[1]->Velocity().x, bodies[2]->Velocity().x);
}

TEST(Rigidbody, ExplosionUpwardModifierLiftsWithoutShortingTheReach) {
    World w;
    auto& rb = *Crate(w, "Body", {0, 0, 3}, false).Get<Rigidbody>();
    auto& far = *Crate(w, "Far", {0, 0, 9}, false).Get<Rigidbody>();
    rb.AddExplosionForce(100, {0, 0, 0}, 10, 4, ForceMode::VelocityChange);
    rb.AddExplosionForce(100, {0, 0, 0}, 0);  // no radius: nothing
    // A modifier twice the radius still pushes what lies inside the radius.
    far.AddExplosionForce(100, {0, 0, 0}, 10, 20, ForceMode::VelocityChange);
    Step(w);
    // 3 m from the blast: 70 % strength, along (0, 4, 3) / 5 from the point 4 m below it.
    EXPECT_NEAR(rb.Velocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb.Velocity().y, 70 * 0.8f, 1e-3f);
    EXPECT_NEAR(rb.Velocity().z, 70 * 0.6f, 1e-3f);
    // Strength comes from the true distance, 9 m, which leaves 10 % of 100. Only the direction
    // uses the point 20 m below the blast; measuring strength from there, about 21.9 m away, would
    // put the body out of reach.
    const Vec3 lift = Vec3{0, 20, 9}.Normalized() * 10;
    EXPECT_NEAR(far.Velocity().y, lift.y, 1e-3f);
    EXPECT_NEAR(far.Velocity().z, lift.z, 1e-3f);
}

TEST(Rigidbody, GravitySwitchedOffStopsTheFallFromSpeedingUp) {
    World w;
    auto& o = Crate(w, "Body", {0, 100, 0});
    auto& rb = *o.Get<Rigidbody>();
    Step(w, 25);
    float falling = rb.Velocity().y;
    // Half a second of free fall gives about 4.9 m/s, so 4.5 is a cautious bound here and again
    // after gravity returns.
    ASSERT_LT(falling, -4.5f);

    rb.useGravity = false;
    Step(w);
    float y = o.Position().y;
    Step(w, 25);
    EXPECT_NEAR(rb.Velocity().y, falling, 1e-3f);
    // 25 steps at constant speed last 0.5 s, hence the factor.
    EXPECT_NEAR(o.Position().y, y + falling * 0.5f, 1e-2f);

    rb.useGravity = true;
    Step(w, 25);
    EXPECT_LT(rb.Velocity().y, falling - 4.5f);
}

TEST(Rigidbody, AddedAtRunTimeTakesOverAStaticCollider) {
    World w;
    Floor(w);
    auto& tree = w.Spawn("Tree");
    tree.SetPosition({0, 3, 0});
    tree.Add<BoxCollider>([](BoxCollider& b) { b.size = {0.5f, 2, 0.5f}; });
    Step(w, 50);
    ASSERT_FLOAT_EQ(tree.Position().y, 3);

    tree.Add<Rigidbody>([](Rigidbody& rb) { rb.mass = 1; });
    Step(w, 150);
    // Standing, the 2 m tall box has its centre at 1.0; lying on its side, at 0.25. The two bounds
    // admit either pose but neither hanging in the air nor sinking into the floor.
    EXPECT_LT(tree.Position().y, 1.1f);  // fell and lies or stands on the floor
    EXPECT_GT(tree.Position().y, 0.2f);
}

TEST(Rigidbody, FallsAsleepAtRestAndWakesWhenPlacedByCode) {
    // The placements a step writes back are not moves by code, or nothing would ever sleep.
    World w;
    Floor(w);
    auto& crate = Crate(w, "Crate", {0, 0.5f, 0});
    auto& rb = *crate.Get<Rigidbody>();
    Step(w, 200);
    ASSERT_TRUE(rb.IsSleeping());

    crate.SetPosition({3, 2, 0});
    Step(w);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_NEAR(crate.Position().x, 3, 1e-4f);
    // One step of gravity lowers it by only a few millimetres, yet a body left asleep would still
    // be at exactly 2.
    EXPECT_LT(crate.Position().y, 2);
}

TEST(Rigidbody, KinematicHoldsStillUntilReleased) {
    World w;
    Floor(w);
    auto& piece = Crate(w, "Piece", {0, 4, 0});
    auto& rb = *piece.Get<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
    // A kinematic body must ignore this push and not save it up. Applied on release, 1000 on 1 kg
    // for one step would throw the crate up at 20 m/s, and it would still be in the air when the
    // 150 steps below end.
    rb.AddForce({0, 1000, 0});
    Step(w, 50);
    EXPECT_FLOAT_EQ(piece.Position().y, 4);

    rb.useGravity = true;
    rb.isKinematic = false;
    Step(w, 150);
    EXPECT_NEAR(piece.Position().y, 0.5f, 0.05f);

    rb.isKinematic = true;
    piece.SetPosition({0, 3, 0});
    Step(w, 20);
    EXPECT_FLOAT_EQ(piece.Position().y, 3);
}

// Staying put needs a combined friction of at least tan 30°, about 0.577. Two surfaces of 0.5 fall
// short, while 2 against 0.5 has to combine to more than the smaller of the two.
struct FrictionCase {
    const char* name;
    float friction;   // of the body; the slope's own is 0.5
    bool holds;
};

class SlopeFriction : public testing::TestWithParam<FrictionCase> {};

TEST_P(SlopeFriction, HoldsABoxOnA30DegreeSlopeOnlyWhenHighEnough) {
    World w;
    auto& slope = w.Spawn("Slope");
    slope.Add<TerrainCollider>([](TerrainCollider& t) {
        const int n = 33;
        std::vector<float> h(n * n);
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col) h[r * n + col] = std::tan(30 * Deg2Rad) * static_cast<float>(col);
        t.SetHeights(n, n, 1, std::move(h));
    });
    // Set down just on the surface, upright and still: only friction keeps it there.
    float x = 16.3f, z = 16.7f, surface = std::tan(30 * Deg2Rad) * x;
    // The box is tilted with the slope, so its centre lies 0.5 from the surface along the normal,
    // which is 0.5 / cos 30°, about 0.577, measured straight up.
    auto& box = Crate(w, "Box", {x, surface + 0.5f / std::cos(30 * Deg2Rad), z});
    box.SetRotation(Quat::AngleAxis(30, Vec3::Forward()));
    box.Get<Rigidbody>()->friction = GetParam().friction;
    Step(w, 100);
    float slid = Distance(box.Position(), {x, surface + 0.5f / std::cos(30 * Deg2Rad), z});
    // With a friction of 0.5 the box accelerates at about 9.81 * (0.5 - 0.433) = 0.66 m/s², which
    // makes 1.3 m in the 2 s run and clears the 1 m bound.
    if (GetParam().holds) EXPECT_LT(slid, 0.05f);
    else EXPECT_GT(slid, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Frictions, SlopeFriction,
                         testing::Values(FrictionCase{"Default", 0.5f, false}, FrictionCase{"Doubled", 2, true}),
                         CaseName());

TEST(Rigidbody, FieldsAreReachableByName) {
    World w;
    auto& rb = *Crate(w, "Body", {0, 0, 0}, false).Get<Rigidbody>();
    const TypeInfo& t = rb.Type();
    ASSERT_TRUE(t.FindField("mass")->write(rb, "3.5"));
    ASSERT_TRUE(t.FindField("useGravity")->write(rb, "true"));
    ASSERT_TRUE(t.FindField("isKinematic")->write(rb, "false"));
    ASSERT_TRUE(t.FindField("velocity")->write(rb, "1 2 3"));
    EXPECT_EQ(rb.mass, 3.5f);
    EXPECT_TRUE(rb.useGravity);
    EXPECT_EQ(t.FindField("velocity")->read(rb), "1 2 3");
    // Text that is no number is refused through the return value.
    EXPECT_FALSE(t.FindField("mass")->write(rb, "heavy"));
}

}  // namespace
}  // namespace prowl::test
