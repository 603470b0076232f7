// WASD: each held key moves the object along its own axes; keys held together add up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "engine/input/Input.h"
#include "game/player/PlayerFixture.h"
#include "game/player/WASD.h"

namespace prowl {
namespace {

// Holds a set of keys for a single 0.1 s frame and compares where the object ends up. The yaw is
// applied before WASD runs, so a case can tell the object's own axes from the world's: turned 90°,
// W moves it along +x.
struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    float yaw;
    Vec3 moved;  // after 0.1 s at 5 units per second
};
class WASDKeys : public testing::TestWithParam<KeyCase> {};
TEST_P(WASDKeys, MoveAlongTheObjectsOwnAxes) {
    const KeyCase& c = GetParam();
    World w;
    GameObject& o = w.Spawn("Rover");
    o.RotateYaw(c.yaw);
    o.Add<WASD>();
    for (Key k : c.keys) w.Service<Input>().PressKey(k);
    // One key gives 5 × 0.1 = 0.5 units. Two keys are summed without normalising, so W with D
    // moves 0.5 on both axes, and W with S cancels to zero.
    w.RunFrames(1, 0.1f);
    EXPECT_NEAR(o.Position().x, c.moved.x, 1e-5);
    EXPECT_NEAR(o.Position().y, c.moved.y, 1e-5);
    EXPECT_NEAR(o.Position().z, c.moved.z, 1e-5);
}
INSTANTIATE_TEST_SUITE_P(Keys, WASDKeys, testing::Values(
    KeyCase{"W", {Key::W}, 0, {0, 0, 0.5f}},
    KeyCase{"S", {Key::S}, 0, {0, 0, -0.5f}},
    KeyCase{"WAndSCancel", {Key::W, Key::S}, 0, {0, 0, 0}},
    KeyCase{"D", {Key::D}, 0, {0.5f, 0, 0}},
    KeyCase{"A", {Key::A}, 0, {-0.5f, 0, 0}},
    KeyCase{"QUp", {Key::Q}, 0, {0, 0.5f, 0}},
    KeyCase{"EDown", {Key::E}, 0, {0, -0.5f, 0}},
    KeyCase{"WAndD", {Key::W, Key::D}, 0, {0.5f, 0, 0.5f}},
    KeyCase{"WTurnedRight", {Key::W}, 90, {0.5f, 0, 0}}),
    test::CaseName());

}  // namespace
}  // namespace prowl
