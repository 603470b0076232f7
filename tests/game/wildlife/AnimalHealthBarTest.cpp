// The health bar over a bitten animal: hidden when unhurt or dead, its fill kept to the left.
#include <gtest/gtest.h>

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "game/wildlife/AnimalHealthBar.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

struct BarWorld : WildWorld {
    Wolf& wolf = Animal<Wolf>({0, 0, 3}, 180);
    GameObject& bar = w.Spawn("HealthBar", &wolf.Object());
    Billboard& back = Strip("HealthBarBack", 0.9f);
    Billboard& fill = Strip("HealthBarFill", 0.8f);
    AnimalHealthBar& health = wolf.Object().Add<AnimalHealthBar>([this](AnimalHealthBar& h) {
        h.bar = bar;
        h.back = back;
        h.fill = fill;
    });
    GameObject& camera = Tagged("Main Camera", Camera::MainTag);

    BarWorld() {
        bar.SetLocalPosition({0, 1.2f, 0});
        camera.SetRotation(Quat::AngleAxis(90, Vec3::Up()));   // its right is −z
        Frames(1);
    }
    Billboard& Strip(const char* name, float width) {
        return w.Spawn(name, &bar).Add<Billboard>([&](Billboard& b) { b.size = {width, 0.1f}; });
    }
};

TEST(AnimalHealthBar, ShowsFromTheFirstBiteUntilTheDeath) {
    BarWorld t;
    EXPECT_FALSE(t.bar.ActiveSelf());
    t.wolf.Hurted(40);
    t.Frames(1);
    EXPECT_TRUE(t.bar.ActiveSelf());
    EXPECT_FLOAT_EQ(t.health.Share(), 0.6f);
    t.wolf.Hurted(60);
    t.Frames(1);
    EXPECT_FALSE(t.bar.ActiveSelf());
}

TEST(AnimalHealthBar, TheFillShrinksTowardTheLeftAsTheCameraSeesIt) {
    BarWorld t;
    t.wolf.Hurted(50);
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.fill.size.x, 0.4f);
    // Half the fill's width gone: its middle a quarter of the width to the camera's left (+z).
    Vec3 offset = t.fill.Object().Position() - t.bar.Position();
    EXPECT_NEAR(offset.z, 0.2f, 1e-4f);
    EXPECT_NEAR(offset.x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(t.back.size.x, 0.9f);
}

TEST(AnimalHealthBar, AHealedAnimalHidesItAgain) {
    BarWorld t;
    t.wolf.Hurted(20);
    t.Frames(1);
    ASSERT_TRUE(t.bar.ActiveSelf());
    t.wolf.Hp = 100;
    t.Frames(1);
    EXPECT_FALSE(t.bar.ActiveSelf());
}

}  // namespace
}  // namespace prowl::test
