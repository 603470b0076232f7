// World placements: kept between changes, recomputed after any change up the chain, and the
// watches that tell the physics world what moved.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/World.h"

namespace prowl {
namespace {

/// The world matrix composed afresh from the local placements up the chain.
Mat4 Composed(const GameObject& o) {
    Mat4 local = Mat4::TRS(o.LocalPosition(), o.LocalRotation(), o.LocalScale());
    return o.Parent() ? Composed(*o.Parent()) * local : local;
}

void ExpectPlacedAsComposed(const GameObject& o) {
    Mat4 expected = Composed(o);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(o.LocalToWorld().m[i], expected.m[i], 1e-4f) << o.Name() << " m[" << i << "]";
    Vec3 p = o.Position();
    EXPECT_NEAR(p.x, expected(0, 3), 1e-4f);
    EXPECT_NEAR(p.y, expected(1, 3), 1e-4f);
    EXPECT_NEAR(p.z, expected(2, 3), 1e-4f);
    Vec3 forward = expected.TransformVector(Vec3::Forward()).Normalized();
    EXPECT_NEAR(Dot(o.Forward(), forward), 1, 1e-4f) << o.Name();
}

/// A → B → C and a spare root D, each placed off the origin, turned and scaled, with C read once.
struct Chain {
    Chain() {
        a.SetLocalPosition({1, 2, 3});
        a.SetLocalRotation(Quat::Euler(0, 30, 0));
        a.SetLocalScale(2);
        b.SetLocalPosition({0, 1, 4});
        b.SetLocalRotation(Quat::Euler(10, 0, 0));
        c.SetLocalPosition({1, 0, 0});
        d.SetLocalPosition({-5, 0, 0});
        ExpectPlacedAsComposed(c);
    }
    World world;
    GameObject& a = world.Spawn("A");
    GameObject& b = world.Spawn("B", &a);
    GameObject& c = world.Spawn("C", &b);
    GameObject& d = world.Spawn("D");
};

struct ChangeCase {
    const char* name;
    std::function<void(Chain&)> change;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PlacementAfter : public testing::TestWithParam<ChangeCase> {};

TEST_P(PlacementAfter, IsTheComposedOneAllDownTheChain) {
    Chain chain;
    GetParam().change(chain);
    ExpectPlacedAsComposed(chain.c);
    ExpectPlacedAsComposed(chain.b);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlacementAfter,
    testing::Values(ChangeCase{"RootMoved", [](Chain& k) { k.a.SetPosition({4, 0, 0}); }},
                    ChangeCase{"RootTurned", [](Chain& k) { k.a.RotateYaw(45); }},
                    ChangeCase{"RootScaled", [](Chain& k) { k.a.SetLocalScale(3); }},
                    ChangeCase{"MiddleMoved", [](Chain& k) { k.b.SetLocalPosition({2, 2, 2}); }},
                    ChangeCase{"LeafPlacedInTheWorld", [](Chain& k) { k.c.SetPosition({7, 7, 7}); }},
                    // The middle is read in between, the leaf is not: the leaf still follows.
                    ChangeCase{"TwoMovesWithAReadOfTheMiddleBetween",
                               [](Chain& k) {
                                   k.a.SetPosition({4, 0, 0});
                                   (void)k.b.Position();
                                   k.a.SetPosition({8, 0, 0});
                               }},
                    ChangeCase{"MiddleReparentedKeepingLocal", [](Chain& k) { k.b.SetParent(&k.d, false); }},
                    ChangeCase{"MiddleMadeARoot", [](Chain& k) { k.b.SetParent(nullptr, false); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Placement, ReparentingKeepsTheWorldPlacementWhenAsked) {
    Chain chain;
    Vec3 before = chain.c.Position();
    chain.c.SetParent(&chain.d);
    EXPECT_NEAR(Distance(chain.c.Position(), before), 0, 1e-4f);
    ExpectPlacedAsComposed(chain.c);
}

TEST(Placement, AWatchIsRaisedByChangesUpTheChainOnly) {
    Chain chain;
    GameObject::PlacementWatch watch;
    chain.c.Watch(watch);
    EXPECT_FALSE(watch.changed);  // read just now
    chain.d.SetPosition({1, 1, 1});
    EXPECT_FALSE(watch.changed);
    chain.a.RotateYaw(10);
    EXPECT_TRUE(chain.c.TakeChange(watch));
    EXPECT_FALSE(chain.c.TakeChange(watch));
    chain.c.SetLocalScale(2);
    EXPECT_TRUE(chain.c.TakeChange(watch));
    chain.b.SetParent(&chain.d);
    EXPECT_TRUE(chain.c.TakeChange(watch));
    chain.c.Unwatch(watch);
    chain.a.SetPosition({});
    EXPECT_FALSE(watch.changed);
}

TEST(Placement, AWatchHearsEveryChangeAfterItWasTaken) {
    // Moves of the root between takes, with the leaf's placement stale or read by others:
    // each take after a change sees it.
    Chain chain;
    GameObject::PlacementWatch watch;
    chain.c.Watch(watch);
    for (int i = 0; i < 3; ++i) {
        chain.a.SetPosition({static_cast<float>(i), 0, 0});
        chain.a.SetPosition({static_cast<float>(i), 1, 0});  // again while the leaf is stale
        if (i == 1) (void)chain.c.Position();                // someone else reads it
        EXPECT_TRUE(chain.c.TakeChange(watch)) << i;
        EXPECT_FALSE(chain.c.TakeChange(watch)) << i;
    }
    chain.c.Unwatch(watch);
}

TEST(Placement, AWatchOnAStalePlacementIsRaisedAtOnce) {
    Chain chain;
    chain.a.SetPosition({3, 0, 0});
    GameObject::PlacementWatch watch;
    chain.c.Watch(watch);
    EXPECT_TRUE(chain.c.TakeChange(watch));
    chain.c.Unwatch(watch);
}

}  // namespace
}  // namespace prowl
