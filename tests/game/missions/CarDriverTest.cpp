// CarDriver: round its route, braking for what stands ahead, and let go once set off.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/CarDriver.h"
#include "game/missions/ObjectDestruction.h"

namespace prowl::test {
namespace {

// Drives a car round a square route with sides of 100 and checks it by position and by the
// driver's route index. DriveWorld puts the driver, its body and the fuse on one object; the tests
// run game time, disturb the scene with a wall or the fuse, and run on. The body starts kinematic
// and without gravity, so its release shows up as a change.
struct DriveWorld : MissionWorld {
    GameObject& car = w.Spawn("DrivingCar");
    Rigidbody& body = car.Add<Rigidbody>([](Rigidbody& b) {
        b.isKinematic = true;
        b.useGravity = false;
    });
    ObjectDestruction& fuse = car.Add<ObjectDestruction>();
    CarDriver& driver = car.Add<CarDriver>([](CarDriver& d) { d.route = {{0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}}; });
};

TEST(CarDriver, DrivesRoundItsRouteTurningAtThePoints) {
    DriveWorld t;
    t.Seconds(8);
    EXPECT_EQ(t.driver.next, 0);
    EXPECT_GT(t.car.Position().z, 40) << "up the first leg";
    t.Seconds(8);
    EXPECT_EQ(t.driver.next, 1) << "turned toward the second point";
    EXPECT_GT(t.car.Position().x, 10);
}

TEST(CarDriver, BrakesForWhatIsAheadAndGoesOnOnceItIsGone) {
    DriveWorld t;
    GameObject& wall = t.w.Spawn("Wall");
    // At 0.4 wide the post spans x 0.25 to 0.65, so a probe along x = 0 alone would miss it.
    wall.SetPosition({0.45f, 1, 20});
    wall.Add<BoxCollider>([](BoxCollider& b) { b.size = {0.4f, 2, 0.4f}; });
    t.Seconds(10);
    EXPECT_LT(t.car.Position().z, 20 - 2.3f) << "stopped before the post beside its middle";
    EXPECT_GT(t.car.Position().z, 8);
    t.w.Destroy(wall);
    t.Seconds(3);
    EXPECT_GT(t.car.Position().z, 20);
}

TEST(CarDriver, LetsGoWhenSetOff) {
    DriveWorld t;
    t.Seconds(2);
    t.fuse.once = true;
    t.Frames(1);
    EXPECT_FALSE(t.body.isKinematic) << "the blast and gravity move it now";
    EXPECT_FALSE(t.driver.IsEnabled());
    // The first test has next at 1 after about 16 seconds, so 20 more would show a car still
    // steering.
    t.Seconds(20);
    EXPECT_EQ(t.driver.next, 0) << "it steers no more";
}

}  // namespace
}  // namespace prowl::test
