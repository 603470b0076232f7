// Simulation and reports: resting on terrain, trigger entry / stay / exit, collision entry,
// pairs ended by disabling, destroying or switching, and placements moved by code.
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsTestKit.h"

namespace prowl::test {
namespace {

// Builds small worlds, advances them in fixed steps and checks where bodies end up and which
// reports their ContactLog components received. A scene is stepped long enough for its motion to
// finish before the logs are read, and several tests change it between two runs of steps. Step
// counts therefore matter: one step is 0.02 s, so 150 steps give a body 3 s to fall and settle.
struct TerrainCase {
    const char* name;
    Vec3 origin;     // the terrain object's position
    float cellSize;
    float slope;     // height gained per metre along x
    float scale;     // uniform scale of the terrain object
    bool ball;       // a ball of radius 0.5 instead of a unit box
};

class BodyOnTerrain : public testing::TestWithParam<TerrainCase> {};

// The underside of the body starts 1 m above the surface, a fall of about 0.45 s or 23 steps. The
// first 150 steps let it settle; the next 100 show that the resting place no longer changes.
TEST_P(BodyOnTerrain, ComesToRestOnTheSurface) {
    const TerrainCase& c = GetParam();
    World w;
    auto& ground = w.Spawn("Ground");
    ground.SetPosition(c.origin);
    ground.SetLocalScale(c.scale);
    auto& terrain = ground.Add<TerrainCollider>([&](TerrainCollider& t) {
        const int n = 33;
        std::vector<float> h(n * n);
        // Each row gets the same ramp, so the ground climbs along x and is level along z. With
        // slope 0.05 and 2 m cells, column 3 is 1 + 0.05 * 3 * 2 = 1.3 high.
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col) h[r * n + col] = 1.0f + c.slope * col * c.cellSize;
        t.SetHeights(n, n, c.cellSize, std::move(h));
    });
    // Drop over local (10.3, 12.7) of the grid, clear of cell edges.
    Vec3 local{10.3f, 0, 12.7f};
    // Local units are scaled before the origin is added. For BoxScaled, x becomes 3 + 10.3 * 2 =
    // 23.6, and the ramp height 1 + 0.03 * 10.3 = 1.309 puts the surface at -2 + 1.309 * 2 =
    // 0.618.
    Vec3 above = c.origin + local * c.scale;
    float surface = c.origin.y + terrain.HeightAt(local.x, local.z) * c.scale;
    auto& box = w.Spawn("Body");
    box.SetPosition({above.x, surface + 1.5f, above.z});
    if (c.ball) box.Add<SphereCollider>();
    else box.Add<BoxCollider>();
    box.Add<Rigidbody>();
    auto& log = box.Add<ContactLog>();

    Step(w, 150);
    Vec3 settled = box.Position();
    Step(w, 100);

    auto& rb = *box.Get<Rigidbody>();
    EXPECT_LT(rb.Velocity().Length(), 0.05f);
    EXPECT_LT(Distance(box.Position(), settled), 0.01f);  // no creeping once down
    EXPECT_NEAR(box.Position().y, surface + 0.5f, 0.05f);
    // Landing on a slope may skid it a little.
    EXPECT_NEAR(box.Position().x, above.x, 0.6f);
    EXPECT_NEAR(box.Position().z, above.z, 0.6f);
    EXPECT_EQ(log.Count("hit Ground"), 1);
}

INSTANTIATE_TEST_SUITE_P(Terrains, BodyOnTerrain,
                         testing::Values(TerrainCase{"BoxFlatAtOrigin", {0, 0, 0}, 1, 0, 1, false},
                                         TerrainCase{"BoxSlopedAndMoved", {-40, 5, 20}, 2, 0.05f, 1, false},
                                         TerrainCase{"BoxScaled", {3, -2, 1}, 1, 0.03f, 2, false},
                                         TerrainCase{"BallScaled", {3, -2, 1}, 0.5f, 0, 2, true}),
                         CaseName());

// A 2 m trigger cube at the origin, and a crate drifting through it along x at 2 m/s.
struct TriggerScene {
    World w;
    GameObject& zone = w.Spawn("Zone");
    ContactLog& zoneLog = zone.Add<ContactLog>();
    BoxCollider& zoneBox = zone.Add<BoxCollider>([](BoxCollider& b) {
        b.size = {2, 2, 2};
        b.isTrigger = true;
    });
    GameObject& crate = Crate(w, "Crate", {-5, 0, 0}, false);
    ContactLog& crateLog = crate.Add<ContactLog>();

    // The crate's leading face meets the zone when its centre is at x = -1.5, after 3.5 m or about
    // 88 steps. Its trailing face leaves at x = 1.5, after about 163.
    TriggerScene() { crate.Get<Rigidbody>()->SetVelocity({2, 0, 0}); }
};

TEST(PhysicsWorld, BodyThroughTriggerEntersOnceStaysEveryStepExitsOnce) {
    TriggerScene s;
    Step(s.w, 300);

    for (ContactLog* log : {&s.zoneLog, &s.crateLog}) {
        std::string other = log == &s.zoneLog ? "Crate" : "Zone";
        // Fatal on failure, because the [0] lookups below need an entry to exist.
        ASSERT_EQ(log->Count("enter " + other), 1);
        ASSERT_EQ(log->Count("exit " + other), 1);
        int entered = log->Steps("enter " + other)[0];
        int left = log->Steps("exit " + other)[0];
        std::vector<int> expected;
        // The entry and exit steps carry no stay of their own. Entering at 88 and leaving at 163
        // calls for stays at 89 to 162, 74 in a row without gap or repeat.
        for (int step = entered + 1; step < left; ++step) expected.push_back(step);
        EXPECT_EQ(log->Steps("stay " + other), expected);
        // Overlapping spans 3 m of travel (2 m zone plus the 1 m crate) at 0.04 m per step.
        EXPECT_NEAR(left - entered, 75, 3);
    }
}

/// Remembers what the last exit report showed of the other side.
class ExitReader : public Behaviour {
    PROWL_COMPONENT(ExitReader, Behaviour)
public:
    std::string seen;
    void OnTriggerExit(Collider& other) override {
        seen = other.Object().Name() + "/" + other.Object().Tag() + (other.isTrigger ? "/trigger" : "/solid");
    }
};

struct EndCase {
    const char* name;
    void (*end)(TriggerScene&);
    std::vector<std::string> zoneHears;   // reports after the end (none when the side is gone)
    std::vector<std::string> crateHears;
};

class TriggerPairEnds : public testing::TestWithParam<EndCase> {};

// Stops the crate in the middle of the zone, so that only the case's action can end the overlap,
// then compares the full list of later reports. A stray stay or a second exit would make the lists
// differ.
TEST_P(TriggerPairEnds, WithOneExitToEachLiveSide) {
    TriggerScene s;
    s.crate.Get<Rigidbody>()->SetVelocity({});
    s.crate.SetPosition({0, 0, 0});
    Step(s.w, 3);
    ASSERT_EQ(s.zoneLog.Count("enter Crate"), 1);
    ASSERT_EQ(s.crateLog.Count("enter Zone"), 1);
    size_t zoneBefore = s.zoneLog.entries.size(), crateBefore = s.crateLog.entries.size();

    GetParam().end(s);
    Step(s.w, 5);

    auto after = [](const ContactLog& log, size_t from) {
        std::vector<std::string> out;
        for (size_t i = from; i < log.entries.size(); ++i) out.push_back(log.entries[i].what);
        return out;
    };
    EXPECT_EQ(after(s.zoneLog, zoneBefore), GetParam().zoneHears);
    EXPECT_EQ(after(s.crateLog, crateBefore), GetParam().crateHears);
}

using Hears = std::vector<std::string>;
// Disabling a collider leaves its object active, so both sides still hear the exit. Deactivating
// an object silences its own log, and only the other side's list has an entry.
INSTANTIATE_TEST_SUITE_P(
    Ends, TriggerPairEnds,
    testing::Values(
        EndCase{"ZoneColliderDisabled", [](TriggerScene& s) { s.zoneBox.SetEnabled(false); }, {"exit Crate"}, {"exit Zone"}},
        // Turned solid, the zone then shoves the crate out of itself.
        EndCase{"ZoneTurnedSolid", [](TriggerScene& s) { s.zoneBox.isTrigger = false; }, Hears{"exit Crate", "hit Crate"},
                Hears{"exit Zone", "hit Zone"}},
        EndCase{"CrateColliderDisabled", [](TriggerScene& s) { s.crate.Get<BoxCollider>()->SetEnabled(false); },
                {"exit Crate"}, {"exit Zone"}},
        // A deactivated object's behaviours hear nothing.
        EndCase{"CrateDeactivated", [](TriggerScene& s) { s.crate.SetActive(false); }, {"exit Crate"}, {}},
        EndCase{"ZoneDeactivated", [](TriggerScene& s) { s.zone.SetActive(false); }, {}, {"exit Zone"}}),
    CaseName());

// The zone must still be able to read the destroyed crate's name, tag and trigger flag inside the
// exit report. The expected ending is "solid" because the crate's box is not a trigger.
TEST(PhysicsWorld, DestroyedObjectInTriggerReportsExitThroughAStandIn) {
    TriggerScene s;
    s.crate.Get<Rigidbody>()->SetVelocity({});
    s.crate.SetPosition({0, 0, 0});
    s.crate.SetTag("Player");
    auto& reader = s.zone.Add<ExitReader>();
    Step(s.w, 3);

    s.w.Destroy(s.crate);
    Step(s.w, 3);

    EXPECT_EQ(reader.seen, "Crate/Player/solid");
    EXPECT_EQ(s.zoneLog.Count("exit Crate"), 1);
    // Being the last entry shows that no stay followed the exit.
    EXPECT_EQ(s.zoneLog.entries.back().what, "exit Crate");
}

TEST(PhysicsWorld, DestroyedTriggerReportsExitToTheBodyInside) {
    TriggerScene s;
    s.crate.Get<Rigidbody>()->SetVelocity({});
    s.crate.SetPosition({0, 0, 0});
    Step(s.w, 3);

    // The scene's references to the zone and its components must not be used after this, so only
    // the crate's log is read.
    s.w.Destroy(s.zone);
    Step(s.w, 3);

    EXPECT_EQ(s.crateLog.Count("exit Zone"), 1);
    EXPECT_EQ(s.crateLog.entries.back().what, "exit Zone");
}

// The flag is cleared before the first step, so the pair never starts as a trigger overlap.
// Unhindered, 200 steps would carry the crate 8 m to x = 3; the zone's face at -1 stops its centre
// near -1.5, and -1.4 leaves a little leeway.
TEST(PhysicsWorld, TriggerTurnedSolidStopsWhatCrossesIt) {
    TriggerScene s;
    s.zoneBox.isTrigger = false;
    Step(s.w, 200);

    EXPECT_EQ(s.zoneLog.Count("hit Crate"), 1);
    EXPECT_EQ(s.crateLog.Count("hit Zone"), 1);
    EXPECT_EQ(s.crateLog.Count("enter Zone"), 0);
    EXPECT_LT(s.crate.Position().x, -1.4f);
}

TEST(PhysicsWorld, RestingBodyTurnedTriggerWithoutGravityNeitherBlocksNorFalls) {
    World w;
    Floor(w);
    auto& carcass = Crate(w, "Carcass", {0, 0.5f, 0});
    Step(w, 100);
    float restingY = carcass.Position().y;

    // The two changes belong together: a trigger gets no support from the floor, so with gravity
    // still on the carcass would sink through it.
    carcass.Get<BoxCollider>()->isTrigger = true;
    carcass.Get<Rigidbody>()->useGravity = false;
    auto& dropped = Crate(w, "Dropped", {0, 3, 0});
    auto& carcassLog = carcass.Add<ContactLog>();
    Step(w, 150);

    EXPECT_NEAR(carcass.Position().y, restingY, 1e-3f);
    // On a solid carcass it would come to rest near 1.5 instead.
    EXPECT_NEAR(dropped.Position().y, 0.5f, 0.05f);  // fell through onto the floor
    EXPECT_EQ(carcassLog.Count("enter Dropped"), 1);
    EXPECT_EQ(carcassLog.Count("hit Dropped"), 0);
}

TEST(PhysicsWorld, CollisionEntryReachesBothObjectsOnce) {
    World w;
    auto& floor = Floor(w);
    auto& floorLog = floor.Add<ContactLog>();
    auto& box = Crate(w, "Box", {0, 2.5f, 0});
    auto& boxLog = box.Add<ContactLog>();
    Step(w, 150);

    EXPECT_EQ(floorLog.Count("hit Box"), 1);
    ASSERT_EQ(boxLog.Count("hit Floor"), 1);
    const Collision& hit = boxLog.hits[0];
    EXPECT_EQ(hit.object, &floor);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount, 0);
    EXPECT_GT(hit.contacts[0].normal.y, 0.99f);     // the floor pushes the box up
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
    // Relative velocity is the other object's less the receiver's: the floor's 0 less the box's
    // -6.3 is positive here, and the same impact is negative in the floor's log.
    EXPECT_GT(hit.relativeVelocity.y, 5);           // fell 2 m: about 6.3 m/s
    EXPECT_EQ(floorLog.hits[0].rigidbody, box.Get<Rigidbody>());
    EXPECT_LT(floorLog.hits[0].relativeVelocity.y, -5);
}

// The body sits on the parent and the only collider on a child added later, which must still join
// that body. Reports go to the object holding the collider, so the parent's log stays empty. The
// hull's offset equals its half height, which is why the parent ends at y = 0.
TEST(PhysicsWorld, ReportsGoToTheColliderObjectUnderABodyOnItsParent) {
    World w;
    Floor(w);
    auto& animal = w.Spawn("Animal");
    animal.SetPosition({0, 2, 0});
    auto& animalLog = animal.Add<ContactLog>();
    animal.Add<Rigidbody>();
    auto& hull = w.Spawn("Hull", &animal);
    hull.SetLocalPosition({0, 0.5f, 0});
    hull.Add<BoxCollider>();
    auto& hullLog = hull.Add<ContactLog>();
    Step(w, 150);

    EXPECT_EQ(hullLog.Count("hit Floor"), 1);
    EXPECT_EQ(animalLog.entries.size(), 0u);
    EXPECT_NEAR(hull.Position().y, 0.5f, 0.05f);  // the body carried its child down
    EXPECT_NEAR(animal.Position().y, 0.0f, 0.05f);
}

TEST(PhysicsWorld, TerrainTakesNoPartInTriggerReports) {
    World w;
    auto& ground = w.Spawn("Ground");
    ground.SetPosition({-10, 0, -10});
    ground.Add<TerrainCollider>([](TerrainCollider& t) { t.SetHeights(21, 21, 1, std::vector<float>(21 * 21, 0.0f)); });
    auto& water = w.Spawn("wc1");
    // The box reaches from y = -0.5 to 0.5 and so cuts through the flat ground for the whole run,
    // which would give an entry if terrain counted.
    water.Add<BoxCollider>([](BoxCollider& b) {
        b.size = {4, 1, 4};
        b.isTrigger = true;
    });
    auto& waterLog = water.Add<ContactLog>();
    auto& walker = Crate(w, "Walker", {0, 3, 0});
    auto& sensor = w.Spawn("Sensor", &walker);
    sensor.Add<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
    auto& sensorLog = sensor.Add<ContactLog>();
    Step(w, 100);

    EXPECT_EQ(waterLog.Count("enter Walker"), 1);
    EXPECT_EQ(waterLog.Count("enter Sensor"), 1);
    EXPECT_EQ(waterLog.Count("enter Ground"), 0);
    EXPECT_EQ(sensorLog.Count("enter Ground"), 0);
    EXPECT_EQ(sensorLog.Count("enter wc1"), 1);
}

TEST(PhysicsWorld, VolumesOfOneBodyDoNotReportEachOther) {
    World w;
    auto& animal = Crate(w, "Animal", {0, 0, 0}, false);
    auto& animalLog = animal.Add<ContactLog>();
    auto& sensor = w.Spawn("Sensor", &animal);
    sensor.Add<SphereCollider>([](SphereCollider& c) {
        c.radius = 2;
        c.isTrigger = true;
    });
    auto& sensorLog = sensor.Add<ContactLog>();
    // A character without a body: a capsule moved by code and its bite volume.
    auto& hunter = w.Spawn("Hunter");
    hunter.SetPosition({10, 0, 0});
    hunter.Add<CapsuleCollider>();
    auto& hunterLog = hunter.Add<ContactLog>();
    auto& mouth = w.Spawn("Mouth", &hunter);
    mouth.SetLocalPosition({0, 0, 0.4f});
    mouth.Add<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
    auto& mouthLog = mouth.Add<ContactLog>();
    for (int i = 0; i < 10; ++i) {
        hunter.TranslateWorld({-0.1f, 0, 0});
        Step(w);
    }

    // The sensor encloses the crate's box and the mouth overlaps the capsule from the first step,
    // while the hunter has only come to x = 9. Empty logs thus show that volumes of one object
    // tree ignore each other, with or without a Rigidbody at its root.
    EXPECT_TRUE(animalLog.entries.empty());
    EXPECT_TRUE(sensorLog.entries.empty());
    EXPECT_TRUE(hunterLog.entries.empty());
    EXPECT_TRUE(mouthLog.entries.empty());

    // Each meets the other's volumes all the same.
    for (int i = 0; i < 85; ++i) {
        // A further 8.5 m brings the hunter to x = 0.5, through the sensor and into the crate.
        hunter.TranslateWorld({-0.1f, 0, 0});
        Step(w);
    }
    EXPECT_EQ(mouthLog.Count("enter Animal"), 1);
    EXPECT_EQ(sensorLog.Count("enter Hunter"), 1);
    EXPECT_EQ(animalLog.Count("hit Hunter"), 1);
}

struct MoveCase {
    const char* name;
    // Moves something by code so that the zone and the crate overlap.
    void (*move)(GameObject& zone, GameObject& zoneParent, GameObject& crate);
};

class MovedByCode : public testing::TestWithParam<MoveCase> {};

// Five steps run first with the boxes 20 m apart and must report nothing. After the move a single
// step has to yield the entry and nothing else, so a placement picked up one step late fails.
TEST_P(MovedByCode, OverlapsFromTheNextStep) {
    World w;
    auto& holder = w.Spawn("Holder");
    auto& zone = w.Spawn("Zone", &holder);
    zone.Add<BoxCollider>([](BoxCollider& b) { b.isTrigger = true; });
    auto& zoneLog = zone.Add<ContactLog>();
    auto& crate = Crate(w, "Crate", {20, 0, 0}, false);
    Step(w, 5);
    ASSERT_TRUE(zoneLog.entries.empty());

    GetParam().move(zone, holder, crate);
    Step(w, 1);

    ASSERT_EQ(zoneLog.entries.size(), 1u);
    EXPECT_EQ(zoneLog.entries[0].what, "enter Crate");
}

// The moves leave the two boxes 0.5 apart in y, so they overlap by half their height instead of
// coinciding.
INSTANTIATE_TEST_SUITE_P(
    Moves, MovedByCode,
    testing::Values(MoveCase{"StaticTrigger", [](GameObject& z, GameObject&, GameObject&) { z.SetPosition({20, 0.5f, 0}); }},
                    MoveCase{"ParentOfTrigger", [](GameObject&, GameObject& p, GameObject&) { p.SetPosition({20, 0.5f, 0}); }},
                    // The second move finds the trigger's placement not yet read again.
                    MoveCase{"ParentOfTriggerTwice",
                             [](GameObject&, GameObject& p, GameObject&) {
                                 p.SetPosition({10, 0, 0});
                                 p.SetPosition({20, 0.5f, 0});
                             }},
                    MoveCase{"TriggerReparented",
                             [](GameObject& z, GameObject&, GameObject&) {
                                 GameObject& carrier = z.GetWorld().Spawn("Carrier");
                                 carrier.SetPosition({20, 0.5f, 0});
                                 // With false the zone keeps its local position and so jumps to
                                 // the carrier; keeping its world position would leave it 20 m
                                 // from the crate.
                                 z.SetParent(&carrier, false);
                             }},
                    MoveCase{"DynamicBody", [](GameObject&, GameObject&, GameObject& c) { c.SetPosition({0, 0.5f, 0}); }}),
    CaseName());

TEST(PhysicsWorld, KinematicVolumeMovedByCodePushesABody) {
    World w;
    auto& pusher = w.Spawn("Pusher");
    pusher.SetPosition({-2, 0, 0});
    pusher.Add<BoxCollider>();
    auto& crate = Crate(w, "Crate", {0, 0, 0}, false);
    // The 1 m gap closes after 25 steps, and the other 25 push over another metre. At 0.04 m per
    // step the pusher moves at 2 m/s, so the crate has to gain speed as well as distance.
    for (int i = 0; i < 50; ++i) {
        pusher.TranslateWorld({0.04f, 0, 0});
        Step(w);
    }
    EXPECT_GT(crate.Position().x, 0.5f);
    EXPECT_GT(crate.Get<Rigidbody>()->Velocity().x, 0.5f);
}

}  // namespace
}  // namespace prowl::test
