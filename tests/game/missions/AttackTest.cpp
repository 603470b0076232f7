// The attack and its victims: the attack window, pedestrians, cars and trees.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MissionFixture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/missions/DogAttackHandler.h"
#include "game/missions/ObjectDestruction.h"
#include "game/missions/PadestrianHandler.h"

namespace prowl::test {
namespace {

// The clip has 1000 samples for each second, so 0.3 s becomes 300 zero samples. Its length matters
// to the tests, which ask whether a source is still playing.
std::shared_ptr<const AudioClip> Silence(std::string name, float seconds) {
    return std::make_shared<const AudioClip>(std::move(name), std::vector<std::int16_t>(static_cast<size_t>(seconds * 1000)), 1, 1000);
}

/// The character as the scene builds it: controller, animator, source, the attack sphere
/// (off), MoveBehaviour and DogAttackHandler; a pedestrian and a car are added on demand.
struct AttackWorld : MissionWorld {
    GameObject& player = Tagged(w.Spawn("lu"), "Player");
    // Height 1.6 around a centre at 0.8 puts the lower end at the object's origin, so the
    // character stands on the ground at y = 0.
    CharacterController& body = player.Add<CharacterController>([](CharacterController& c) {
        c.radius = 0.4f;
        c.height = 1.6f;
        c.center = {0, 0.8f, 0};
    });
    Animator& animator = player.Add<Animator>([](Animator& a) { a.controller = MissionParameters(); });
    AudioSource& voice = player.Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
    // The sphere sits 1 unit ahead with radius 1.5, so along z it reaches from -0.5 to 2.5. Tests
    // that call the handler directly place their victims far outside this range.
    SphereCollider& sphere = player.Add<SphereCollider>([](SphereCollider& s) {
        s.isTrigger = true;
        s.radius = 1.5f;
        s.center = {0, 0.8f, 1};
    });
    MoveBehaviour& move = player.Add<MoveBehaviour>([](MoveBehaviour& m) { m.attacksound = Silence("attack", 0.3f); });
    DogAttackHandler& attack = player.Add<DogAttackHandler>();

    static GameObject& Tagged(GameObject& o, const char* tag) {
        o.SetTag(tag);
        return o;
    }
    /// A pedestrian at `where`: controller, animator, awareness trigger and hit effect.
    GameObject& Pedestrian(Vec3 where, float awareness = 6) {
        GameObject& p = Tagged(w.Spawn("Pedestrian"), "Pedestrians");
        p.SetPosition(where);
        // The effect is the pedestrian's first child, and tests read it as Child(0).
        Panel("HitEffect", false, &p);
        p.Add<CharacterController>([](CharacterController& c) {
            c.radius = 0.3f;
            c.height = 1.7f;
            c.center = {0, 0.85f, 0};
        });
        // This volume is a collider separate from the body, which lets the tests tell a real hit
        // from a mere overlap with the awareness range.
        p.Add<SphereCollider>([&](SphereCollider& s) {
            s.isTrigger = true;
            s.radius = awareness;
        });
        p.Add<Animator>([](Animator& a) { a.controller = MissionParameters(); });
        p.Add<PadestrianHandler>();
        return Keep(p);
    }
    // A car has a solid box and a larger trigger box, which stands out by 0.4 at each side and
    // each end: (2.6 - 1.8) / 2 and (5 - 4.2) / 2. Contact is therefore noticed before the bodies
    // touch.
    GameObject& Car(Vec3 where, bool destructible = true) {
        GameObject& c = Tagged(w.Spawn("Car"), "car");
        c.SetPosition(where);
        c.Add<Rigidbody>();
        c.Add<BoxCollider>([](BoxCollider& b) { b.size = {1.8f, 1.4f, 4.2f}; b.center = {0, 0.7f, 0}; });
        c.Add<BoxCollider>([](BoxCollider& b) {
            b.isTrigger = true;
            b.size = {2.6f, 1.8f, 5};
            b.center = {0, 0.8f, 0};
        });
        c.Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
        // Without ObjectDestruction the car has neither fuse nor explosion, and the attack handler
        // has to deal with it alone.
        if (destructible) {
            GameObject& blast = Panel("Explosion", false, &c);
            c.Add<ObjectDestruction>([&](ObjectDestruction& o) {
                o.explosion = blast;
                o.explode = Silence("explosion", 1);
            });
        }
        return Keep(c);
    }
    // The object has to carry a CharacterController, as the player and the pedestrians do; a car
    // has none.
    Collider& BodyOf(GameObject& o) { return *o.Get<CharacterController>(); }
    // The trigger is the box that Car() adds last. Adding another box after it would make this
    // return the wrong one.
    Collider& TriggerOf(GameObject& o) { return *o.GetAll<BoxCollider>().back(); }
    /// Whether a pedestrian or car made here is gone (its address is only a key, never read).
    bool Gone(const GameObject& o) const { return !made_.at(&o); }

private:
    // Each pedestrian and car is entered here with a Ref, which turns empty when the object is
    // destroyed. Gone() relies on that, and its at() throws for an object that was not entered.
    GameObject& Keep(GameObject& o) {
        made_[&o] = o;
        return o;
    }
    std::map<const GameObject*, Ref<GameObject>> made_;
};

// The window is checked on both sides of its 4 seconds: still open after 3.9 s, closed 0.2 s
// later, flag and sphere together.
TEST(MoveBehaviour, AnAttackOpensAFourSecondWindowWithTheSphereOn) {
    AttackWorld t;
    t.Frames(1);
    EXPECT_FALSE(t.sphere.IsEnabled());
    t.Kit().Hold("g");
    t.Frames(2);
    t.Kit().Release("g");
    EXPECT_TRUE(MoveBehaviour::pantherattack);
    EXPECT_TRUE(t.sphere.IsEnabled());
    EXPECT_TRUE(t.Logged("按下"));
    EXPECT_TRUE(t.voice.IsPlaying());
    t.Seconds(3.9f);
    EXPECT_TRUE(MoveBehaviour::pantherattack);
    t.Seconds(0.2f);
    EXPECT_FALSE(MoveBehaviour::pantherattack);
    EXPECT_FALSE(t.sphere.IsEnabled());
}

// Every attack schedules its own close 4 seconds ahead, and a later attack does not cancel it.
// Attacks at 0, 2 and 4.1 s meet closes at 4 and 6 s, so the third window ends at 6 s instead of
// 8.1 s.
TEST(MoveBehaviour, OverlappingAttacksCloseAtTheFirstWindowsEnd) {
    AttackWorld t;
    t.Frames(1);
    t.move.Attack1();
    t.Seconds(2);
    t.move.Attack1();
    t.Seconds(2.1f);
    EXPECT_FALSE(MoveBehaviour::pantherattack) << "the first AttackWait closes the window";
    t.move.Attack1();
    t.Seconds(0.5f);
    EXPECT_TRUE(MoveBehaviour::pantherattack);
    t.Seconds(1.5f);
    EXPECT_FALSE(MoveBehaviour::pantherattack) << "the second attack's close ends the third window early";
    // That line belongs to the key press; calling Attack1() directly does not write it.
    EXPECT_FALSE(t.Logged("按下"));
}

// The flag is static and the close is scheduled on the character. When the scene change destroys
// the character, nothing is left to reset the flag, and it is still set after 5 s. Only the static
// may be read here, since t.move is gone.
TEST(MoveBehaviour, TheWindowFlagOutlivesASceneChangeInsideIt) {
    AttackWorld t;
    SceneManager::Register({"AttackTestOther", [](Scene&) {}, {}});
    t.Frames(1);
    t.move.Attack1();
    t.w.Scenes().LoadScene("AttackTestOther");
    t.Frames(1);
    t.Seconds(5);
    EXPECT_TRUE(MoveBehaviour::pantherattack) << "the scheduled close went with the character";
}

// Three contacts, of which just the last may kill: the body before the window, the awareness
// volume inside it, and the body inside it. The pedestrian stands at z = 30, so physics adds no
// contact of its own.
TEST(DogAttackHandler, KillsAPedestrianOnlyInsideTheWindowAndOnlyThroughItsBody) {
    AttackWorld t;
    GameObject& pedestrian = t.Pedestrian({0, 0, 30});
    t.Frames(1);
    t.attack.OnTriggerEnter(t.BodyOf(pedestrian));
    // 1.2 s is longer than the delay between a kill and the removal, so a wrong hit would show up
    // here.
    t.Seconds(1.2f);
    EXPECT_FALSE(t.Gone(pedestrian)) << "outside the window";
    t.move.Attack1();
    t.attack.OnTriggerEnter(*pedestrian.Get<SphereCollider>());
    t.Seconds(1.2f);
    EXPECT_FALSE(t.Gone(pedestrian)) << "its awareness volume is no hit";
    t.attack.OnTriggerEnter(t.BodyOf(pedestrian));
    EXPECT_TRUE(pedestrian.Child(0).ActiveSelf());
    EXPECT_TRUE(t.Logged("Destroy the Pedestrian"));
    t.Seconds(1.1f);
    EXPECT_TRUE(t.Gone(pedestrian));
}

// Here no contact is called by hand. The pedestrian at z = 1.5 is within reach of the sphere, but
// the sphere is off until the attack, so standing close makes the pedestrian run and does not kill
// it.
TEST(DogAttackHandler, TheSphereMeetsAPedestrianThroughPhysics) {
    AttackWorld t;
    GameObject& pedestrian = t.Pedestrian({0, 0, 1.5f}, 3);
    t.Frames(3);
    EXPECT_TRUE(pedestrian.Get<PadestrianHandler>()->run) << "the player stands in its awareness volume";
    EXPECT_FALSE(t.Gone(pedestrian));
    t.move.Attack1();
    t.Seconds(1.2f);
    EXPECT_TRUE(t.Gone(pedestrian));
}

// Each row is a mission and a kind of car, with what one contact has to cause at once, after 2 s
// and after 5 s.
struct CarCase {
    const char* name;
    int mission;
    bool destructible;
    int counted;       ///< cars counted at once by the handler
    bool message;      ///< "Destruction" sent 2 s later
    bool freedAfter5;  ///< car contacts are free again after 5 s
};
class CarContact : public testing::TestWithParam<CarCase> {};

// The contact is made by hand on a car 30 units away. Whatever the mission, once is set by it and
// blocks further car contacts; what differs is whether it is ever cleared.
TEST_P(CarContact, ReactsInCarMissionsAndBlocks) {
    AttackWorld t;
    StaticClass::levelIndex = GetParam().mission;
    // Starting at 2 makes the number in the log line recognisable and shows that a counted car
    // adds to the total: 3 in the row that counts at once.
    StaticClass::carsdestroyed = 2;
    GameObject& car = t.Car({30, 0, 0}, GetParam().destructible);
    t.Frames(1);
    t.attack.OnTriggerEnter(t.TriggerOf(car));
    EXPECT_TRUE(t.attack.once);
    EXPECT_EQ(StaticClass::carsdestroyed, 2 + GetParam().counted);
    EXPECT_EQ(t.Logged("cars destroyed2"), GetParam().message);
    t.Seconds(2.1f);
    // A car without the component has no fuse to look at, so the check is skipped for it.
    if (auto* fuse = car.Get<ObjectDestruction>()) {
        EXPECT_EQ(fuse->destroyed, GetParam().message);
    }
    // 2.1 s and 3 s make 5.1 s, just past the point where a contact is freed.
    t.Seconds(3);
    EXPECT_EQ(t.attack.once, !GetParam().freedAfter5);
}

INSTANTIATE_TEST_SUITE_P(Missions, CarContact,
                         testing::Values(CarCase{"CarMission", 4, true, 0, true, true},
                                         CarCase{"LastCarMission", 10, true, 0, true, true},
                                         CarCase{"NoDestructionCountsAtOnceAndBlocks", 7, false, 1, false, false},
                                         CarCase{"OtherMissionBlocksForGood", 5, true, 0, false, false}),
                         MissionCaseName{});

// The pedestrian's death does not depend on the mission, but the first car contact sets the block
// and mission 5 never lifts it. The second car is tried after 6 s, beyond the usual 5, to show
// that the block is not merely slow.
TEST(DogAttackHandler, InMission5PedestriansDieButCarsStayIgnored) {
    AttackWorld t;
    StaticClass::levelIndex = 5;
    GameObject& pedestrian = t.Pedestrian({0, 0, 30});
    GameObject& first = t.Car({30, 0, 0});
    GameObject& second = t.Car({-30, 0, 0});
    t.Frames(1);
    t.move.Attack1();
    t.attack.OnTriggerEnter(t.BodyOf(pedestrian));
    t.attack.OnTriggerEnter(t.TriggerOf(first));
    t.Seconds(6);
    t.attack.OnTriggerEnter(t.TriggerOf(second));
    t.Seconds(3);
    EXPECT_TRUE(t.Gone(pedestrian));
    EXPECT_FALSE(t.Gone(first));
    EXPECT_FALSE(t.Gone(second));
    EXPECT_EQ(StaticClass::carsdestroyed, 0);
}

// A tree without a Rigidbody is given one with mass 1. One that has its own keeps it untouched,
// mass 40 and kinematic, and gets no second.
TEST(DogAttackHandler, TreesComeLooseButKeepABodyTheyHave) {
    AttackWorld t;
    GameObject& tree = AttackWorld::Tagged(t.w.Spawn("Tree"), "tree");
    tree.Add<BoxCollider>();
    GameObject& rooted = AttackWorld::Tagged(t.w.Spawn("Rooted"), "tree");
    rooted.Add<BoxCollider>();
    Rigidbody& own = rooted.Add<Rigidbody>([](Rigidbody& b) { b.mass = 40; b.isKinematic = true; });
    t.Frames(1);
    t.attack.OnTriggerEnter(*tree.Get<BoxCollider>());
    ASSERT_NE(tree.Get<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(tree.Get<Rigidbody>()->mass, 1);
    // The handler's car field also takes the tree it touched, so it does not always refer to a
    // car.
    EXPECT_EQ(t.attack.car.Get(), &tree);
    t.attack.OnTriggerEnter(*rooted.Get<BoxCollider>());
    EXPECT_EQ(rooted.GetAll<Rigidbody>(), std::vector<Rigidbody*>{&own});
    EXPECT_FLOAT_EQ(own.mass, 40);
    EXPECT_TRUE(own.isKinematic);
}

// The car's trigger box spans z from -1 to 4 and so covers the player at the origin. Physics
// therefore starts both paths: the car's own fuse and the handler's message 2 s later. Each
// explodes the car and schedules a removal, but the first removal destroys it and counts it.
TEST(ObjectDestruction, ACarSetOffTwiceExplodesTwiceButIsCountedOnce) {
    AttackWorld t;
    StaticClass::levelIndex = 4;
    GameObject& car = t.Car({0, 0, 1.5f});
    ObjectDestruction& fuse = *car.Get<ObjectDestruction>();
    t.Frames(3);
    EXPECT_TRUE(fuse.once) << "the player touched it";
    EXPECT_TRUE(t.attack.once);
    t.Seconds(0.6f);
    EXPECT_TRUE(fuse.destroyed);
    EXPECT_TRUE(car.Child(0).ActiveSelf());
    EXPECT_TRUE(car.Get<AudioSource>()->IsPlaying());
    // The handler's message comes 2 s after the touch, before the first removal at 2.5 s.
    t.Seconds(1.5f);
    EXPECT_FALSE(t.Gone(car));
    t.Seconds(0.5f);
    EXPECT_TRUE(t.Gone(car));
    EXPECT_EQ(StaticClass::carsdestroyed, 1);
    // Wait beyond the time of the second removal, which would raise the count to 2 if it still
    // ran.
    t.Seconds(3);
    EXPECT_EQ(StaticClass::carsdestroyed, 1) << "the second scheduled removal was dropped";
    EXPECT_TRUE(t.Logged("Destroy the car"));
}

TEST(ObjectDestruction, TumblesWhileExplodedAndSetsThePlayersAttackTrigger) {
    AttackWorld t;
    GameObject& car = t.Car({40, 0, 0});
    ObjectDestruction& fuse = *car.Get<ObjectDestruction>();
    t.Frames(1);
    fuse.OnTriggerEnter(t.BodyOf(t.player));
    fuse.OnTriggerEnter(t.BodyOf(t.player));
    // The parameters are read as text through the type's field description, before another frame
    // can change the trigger.
    EXPECT_NE(t.animator.Type().FindField("parameters")->read(t.animator).find("Attack=true"), std::string::npos);
    t.Seconds(0.6f);
    std::set<float> headings;
    for (int i = 0; i < 5; ++i) {
        t.Frames(1);
        headings.insert(car.Rotation().x + car.Rotation().y);
    }
    // At least four of the five frames have to show a different sum of angles, so the car keeps
    // turning instead of taking one new pose.
    EXPECT_GT(headings.size(), 3u);
}

// From 10 the new heading may lie 30 degrees to either side, cut off at 0, which gives 0 to 40.
// Over 400 draws the lowest and highest values have to come close to both ends, so a range that is
// too narrow fails as well.
TEST(PadestrianHandler, ANewHeadingStaysWithin30DegreesAndInsideTheCircle) {
    AttackWorld t;
    GameObject& p = t.Pedestrian({0, 0, 50});
    PadestrianHandler& h = *p.Get<PadestrianHandler>();
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 400; ++i) {
        // Reset before each draw; otherwise the heading would wander and the bounds would no
        // longer be 0 and 40.
        h.heading = 10;
        h.ChooseHeading();
        low = std::min(low, h.heading);
        high = std::max(high, h.heading);
        EXPECT_EQ(h.targetRotation, (Vec3{0, h.heading, 0}));
    }
    EXPECT_GE(low, 0);
    EXPECT_LT(low, 3);
    EXPECT_LE(high, 40);
    EXPECT_GT(high, 37);
    // Near the upper end the limit is 360 instead of 380. The heading is not reset in this loop,
    // so the limit has to hold for any start the draws lead to.
    h.heading = 350;
    for (int i = 0; i < 50; ++i) {
        h.ChooseHeading();
        EXPECT_LE(h.heading, 360);
    }
}

// The player at the origin is 4 units away, inside the awareness radius of 6. Being there is
// enough to keep run set, and moving the player 100 units off clears it.
TEST(PadestrianHandler, RunsWhileThePlayerIsNearEvenIfThePlayerStandsStill) {
    AttackWorld t;
    GameObject& p = t.Pedestrian({0, 0, 4}, 6);
    PadestrianHandler& h = *p.Get<PadestrianHandler>();
    t.Frames(2);
    EXPECT_TRUE(h.run);
    EXPECT_TRUE(p.Get<Animator>()->GetBool("Run"));
    const Vec3 start = p.Position();
    t.Seconds(0.5f);
    // Half a second at that speed covers 2.5 units; the bound of 1.5 leaves some slack.
    EXPECT_GT(Distance(p.Position(), start), 1.5f) << "runs at 5 units per second";
    t.player.SetPosition({0, 0, -100});
    t.Frames(2);
    EXPECT_FALSE(h.run);
    EXPECT_FALSE(p.Get<Animator>()->GetBool("Run"));
    const Vec3 stopped = p.Position();
    t.Seconds(1);
    // The small tolerance allows for settling, while a pedestrian still running would have covered
    // 5 units.
    EXPECT_LT(Distance(p.Position(), stopped), 0.05f);
}

// The first call schedules the removal a second ahead, and it is due before the check at 1.1 s.
// The second call logs its line again, but its own removal finds the pedestrian already gone.
TEST(PadestrianHandler, KilledTwiceWithinASecondIsDestroyedOnce) {
    AttackWorld t;
    GameObject& p = t.Pedestrian({0, 0, 40});
    t.Frames(1);
    p.Get<PadestrianHandler>()->Death();
    t.Seconds(0.5f);
    p.Get<PadestrianHandler>()->Death();
    t.Seconds(0.6f);
    EXPECT_TRUE(t.Gone(p));
    EXPECT_EQ(std::count(t.log->Lines().begin(), t.log->Lines().end(), "Destroy the Pedestrian"), 2);
    // Run on past 1.5 s, when the second removal would be due, to show that it does no harm.
    t.Seconds(1);
}

}  // namespace
}  // namespace prowl::test
