// Queries: ray casts against terrain, boxes and meshes, triggers in or out, sphere overlaps.
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsTestKit.h"

namespace prowl::test {
namespace {

enum class Ground { Terrain, Box, Mesh };

// Ground whose surface is at y = 0 around the origin.
void MakeGround(World& w, Ground kind) {
    auto& g = w.Spawn("Ground");
    switch (kind) {
        case Ground::Terrain:
            // 33 samples at 1 m make 32 cells, so the terrain is 32 m wide. Moving it back by half
            // of that puts the origin in its middle.
            g.SetPosition({-16, 0, -16});
            g.Add<TerrainCollider>([](TerrainCollider& t) { t.SetHeights(33, 33, 1, std::vector<float>(33 * 33, 0.0f)); });
            break;
        // Floor spawns an object of its own called "Floor", and "Ground" stays without a collider.
        // Checks on the name of what was hit have to allow for that.
        case Ground::Box: Floor(w); break;
        case Ground::Mesh:
            g.Add<MeshCollider>([](MeshCollider& m) {
                // Two triangles sharing the diagonal between corners 0 and 2. The order of the
                // corners makes both face up: for 0, 2, 1 the cross product of the edges from
                // corner 0 points along +y.
                m.SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
            });
            break;
    }
}

struct RayCase {
    const char* name;
    Ground ground;
    float height;  // of the ray's origin above the surface
    bool hits;
};

class GroundRay : public testing::TestWithParam<RayCase> {};

TEST_P(GroundRay, HalfMetreDownHitsOnlyWhenCloseEnough) {
    const RayCase& c = GetParam();
    World w;
    MakeGround(w, c.ground);
    // Off the whole-metre lines of the terrain grid and off the mesh's diagonal, where x equals z,
    // so the ray does not land on an edge shared by two triangles.
    Vec3 origin{0.3f, c.height, -0.2f};

    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(origin, {0, -1, 0}, 0.5f, &hit), c.hits);
    // The rest describes a hit, so there is nothing to check after a miss.
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.height, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_EQ(hit.object->Name(), c.ground == Ground::Box ? "Floor" : "Ground");
    // The ground has no body, and a hit on such a collider reports null here.
    EXPECT_EQ(hit.rigidbody, nullptr);
}

// With a reach of 0.5, a start at 0.4 hits and one at 0.6 misses. A start exactly on the surface
// still counts as a hit, at distance 0, for all three kinds of ground.
INSTANTIATE_TEST_SUITE_P(Grounds, GroundRay,
                         testing::Values(RayCase{"TerrainTouching", Ground::Terrain, 0.0f, true},
                                         RayCase{"BoxTouching", Ground::Box, 0.0f, true},
                                         RayCase{"MeshTouching", Ground::Mesh, 0.0f, true},
                                         RayCase{"TerrainNear", Ground::Terrain, 0.4f, true},
                                         RayCase{"TerrainFar", Ground::Terrain, 0.6f, false},
                                         RayCase{"BoxNear", Ground::Box, 0.4f, true},
                                         RayCase{"BoxFar", Ground::Box, 0.6f, false},
                                         RayCase{"MeshNear", Ground::Mesh, 0.4f, true},
                                         RayCase{"MeshFar", Ground::Mesh, 0.6f, false}),
                         CaseName());

TEST(Physics, RaySkipsTriggersUnlessAskedAndNeverHitsTheVolumeItStartsIn) {
    World w;
    Floor(w);
    auto& water = w.Spawn("wc1");
    water.SetPosition({0, 0.25f, 0});
    water.Add<BoxCollider>([](BoxCollider& b) {
        b.size = {4, 0.5f, 4};
        b.isTrigger = true;
    });
    auto& body = Crate(w, "Body", {0, 2, 0}, false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, -1, 0}, 10, &hit));
    EXPECT_EQ(hit.object->Name(), "Floor");  // neither the body it starts in nor the water
    // The water's top is at 0.25 + 0.25 = 0.5, above the floor, so it is the nearer hit once
    // triggers are asked for.
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, -1, 0}, 10, &hit, QueryTriggers::Collide));
    EXPECT_EQ(hit.object->Name(), "wc1");
    // The direction has length 2 on purpose. Distance is still in metres: from y = 5 to the body's
    // top at 2.5 is 2.5, not the 1.25 that counting in direction lengths would give.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -2, 0}, 10, &hit));
    EXPECT_EQ(hit.object, &body);
    EXPECT_EQ(hit.rigidbody, body.Get<Rigidbody>());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST(Physics, RayIgnoresBadInput) {
    World w;
    Floor(w);
    // A direction of zero length points nowhere, and a reach of zero or less covers nothing, so
    // these report a miss. The calls also show that the hit argument may be left out.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, 10));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 0));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, -3));
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}));  // unlimited reach
}

TEST(Physics, RaySeesAColliderMovedByCodeAfterTheNextStepOrASync) {
    World w;
    auto& wall = w.Spawn("Wall");
    wall.Add<BoxCollider>();
    Step(w);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10));

    wall.SetPosition({3, 0, 0});
    // Brings the moved wall into the queries without a step. The old place is checked as well as
    // the new one, since a stale copy could otherwise go unnoticed.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10));
    EXPECT_TRUE(Physics::Raycast({3, 0, -5}, {0, 0, 1}, 10));

    wall.SetPosition({6, 0, 0});
    Step(w);
    EXPECT_TRUE(Physics::Raycast({6, 0, -5}, {0, 0, 1}, 10));
}

std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->Object().Name());
    // Sorted so that the tests do not depend on the order in which a query returns its finds.
    // Repeated names are kept, which lets an object with two colliders show up twice.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Physics, OverlapSphereFindsEveryVolumeInsideOnlyOnce) {
    World w;
    // Low enough to stay out of the results: the sphere of radius 3 around the origin reaches down
    // only to -3.
    Floor(w, -4);
    auto spawn = [&](const char* name, Vec3 at, bool trigger) {
        auto& o = w.Spawn(name);
        o.SetPosition(at);
        o.Add<SphereCollider>([&](SphereCollider& s) {
            s.radius = 0.5f;
            s.isTrigger = trigger;
        });
        return &o;
    };
    spawn("Near", {2, 0, 0}, false);
    // What counts is the nearest surface, not the centre: 3.4 - 0.5 = 2.9 is inside the radius of
    // 3, while "Far" starts at 4 - 0.5 = 3.5 and is left out.
    spawn("Touching", {0, 3.4f, 0}, false);
    spawn("Far", {0, 0, 4}, false);
    spawn("Sensor", {-1, 0, 0}, true);
    // A body of two boxes counts once per box.
    auto& cart = w.Spawn("Cart");
    cart.Add<BoxCollider>([](BoxCollider& b) { b.center = {-0.6f, 0, 1}; });
    cart.Add<BoxCollider>([](BoxCollider& b) { b.center = {0.6f, 0, 1}; });
    cart.Add<Rigidbody>([](Rigidbody& rb) { rb.useGravity = false; });

    auto all = Physics::OverlapSphere({0, 0, 0}, 3);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Cart", "Cart", "Near", "Sensor", "Touching"}));
    // Names alone cannot tell two boxes of one object from one box reported twice, so the pointers
    // themselves are checked for repeats.
    EXPECT_EQ(std::set<Collider*>(all.begin(), all.end()).size(), all.size());
    std::vector<Collider*> solids;
    // This form fills the caller's vector and returns the count: the five from before less the
    // trigger "Sensor".
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, solids, QueryTriggers::Ignore), 4u);
    EXPECT_EQ(Names(solids), (std::vector<std::string>{"Cart", "Cart", "Near", "Touching"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0).empty());
}

}  // namespace
}  // namespace prowl::test
