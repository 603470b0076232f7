// The six kinds' shared rules: approach, flight, provocation, the bite clock, death,
// experience, eating and falling out of the world.
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/TaskPanel.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// --- approach: exactly at the kind's distance it walks, one unit closer it stands -----------

struct ApproachCase {
    const char* name;
    WildKind kind;
    // Distance along +z from the player at the origin.
    float distance;
    bool walks;
};

class Approach : public testing::TestWithParam<ApproachCase> {};

// Returns the base type, so MakeKind can hand back any kind from one switch.
template <typename T>
Animal& Make(WildWorld& t, Vec3 at, float yaw) { return t.Animal<T>(at, yaw); }

// The bear leaves the switch and is built by the last return, which also gives the function a
// result on every path.
Animal& MakeKind(WildWorld& t, WildKind kind, Vec3 at, float yaw = 0) {
    switch (kind) {
        case WildKind::Deer: return Make<Dear>(t, at, yaw);
        case WildKind::Pig: return Make<Pig>(t, at, yaw);
        case WildKind::Goat: return Make<Goat>(t, at, yaw);
        case WildKind::Bull: return Make<Bull>(t, at, yaw);
        case WildKind::Wolf: return Make<Wolf>(t, at, yaw);
        case WildKind::Bear: break;
    }
    return Make<AnimalHP>(t, at, yaw);
}

TEST_P(Approach, WalksOnlyFromTheApproachDistance) {
    WildWorld t;
    const ApproachCase& c = GetParam();
    // Facing the player at the origin from +z; the deer's flight needs 6 units or less.
    Animal& a = MakeKind(t, c.kind, {0, 0, c.distance}, 180);
    t.Frames(1);
    // The animal looks down −z at the player, so walking lowers its z and the difference comes out
    // positive.
    float moved = c.distance - a.Object().Position().z;
    // One frame of walking is 0.6 / 60 = 0.01 units, a hundred times the tolerance, so walking and
    // standing cannot be confused.
    EXPECT_NEAR(moved, c.walks ? 0.6f * Frame : 0.0f, 1e-4f);
    EXPECT_EQ(a.anm->GetBool("walk"), c.walks);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Approach,
                         testing::Values(ApproachCase{"DeerAt66", WildKind::Deer, 66, true},
                                         ApproachCase{"DeerAt65", WildKind::Deer, 65, false},
                                         ApproachCase{"PigAt44", WildKind::Pig, 44, true},
                                         ApproachCase{"PigAt43", WildKind::Pig, 43, false},
                                         ApproachCase{"GoatAt34", WildKind::Goat, 34, true},
                                         ApproachCase{"GoatAt33", WildKind::Goat, 33, false},
                                         ApproachCase{"BullAt74", WildKind::Bull, 74, true},
                                         ApproachCase{"BullAt73", WildKind::Bull, 73, false},
                                         ApproachCase{"WolfAt30", WildKind::Wolf, 30, true},
                                         ApproachCase{"WolfAt29", WildKind::Wolf, 29, false},
                                         ApproachCase{"BearAt50", WildKind::Bear, 50, true},
                                         ApproachCase{"BearAt49", WildKind::Bear, 49, false}),
                         CaseName{});

TEST(Animal, TurnsToFaceThePlayerWhileApproaching) {
    WildWorld t;
    // Starts facing +z with the player on its −x side, a right angle off: without a turn the dot
    // product below would be 0 instead of 1.
    Animal& wolf = t.Animal<Wolf>({40, 0, 0}, 0);
    t.Frames(1);
    Vec3 toPlayer = (t.predator.Position() - wolf.Object().Position()).Normalized();
    EXPECT_NEAR(Dot(wolf.Object().Forward(), toPlayer), 1.0f, 1e-4f);
}

TEST(Animal, ThePlayerIsLookedUpAgainEveryFrame) {
    WildWorld t;
    Animal& wolf = t.Animal<Wolf>({0, 0, 40}, 180);
    t.Frames(1);
    EXPECT_EQ(wolf.player.Get(), &t.predator);
    // Another object becomes the player: the next frame walks toward it.
    GameObject& other = t.Tagged("Other", "Player");
    other.SetPosition({0, 0, 100});
    // The old player loses its tag so that the lookup can find only the new one.
    t.predator.SetTag("Untagged");
    t.Frames(1);
    EXPECT_EQ(wolf.player.Get(), &other);
    // It had been facing −z toward the predator, so this is a full about-turn within one frame.
    EXPECT_GT(wolf.Object().Forward().z, 0.99f);
    // Without any player the animal stands.
    other.SetActive(false);
    float z = wolf.Object().Position().z;
    t.Frames(1);
    // An inactive object is not found by the lookup, and the reference is cleared rather than kept
    // from the frame before.
    EXPECT_EQ(wolf.player.Get(), nullptr);
    EXPECT_FLOAT_EQ(wolf.Object().Position().z, z);
}

TEST(Animal, ADeadAnimalDoesNotApproach) {
    WildWorld t;
    Animal& bull = t.Animal<Bull>({0, 0, 80}, 180);
    t.Frames(1);
    bull.Hurted(250);
    t.Frames(1);   // still walks in this frame: it is found dead at its step 8
    // Read only after the frame in which the dead bull may still walk; from here on it must not
    // move.
    float z = bull.Object().Position().z;
    t.Frames(5);
    EXPECT_FLOAT_EQ(bull.Object().Position().z, z);
    EXPECT_FALSE(bull.anm->GetBool("walk"));
}

// --- the deer's flight --------------------------------------------------------------------

struct FleeCase {
    const char* name;
    float distance;
    bool creeping;
    // Whether the player has touched the deer before the first frame.
    bool touched;
    float firstDistance;  // where the player stands in the first frame
    bool flees;
};

class DeerFlight : public testing::TestWithParam<FleeCase> {};

TEST_P(DeerFlight, BoltsAlongItsFacingUnlessKeptCalm) {
    WildWorld t;
    const FleeCase& c = GetParam();
    // The deer faces away from the player, who stands behind it on the z axis.
    Dear& deer = t.Animal<Dear>({0, 0, c.firstDistance}, 0);
    t.move.isCreep = c.creeping;
    if (c.touched) {
        // The touch is handed straight to the handler, so the case needs no colliders or physics
        // step.
        Collision touch;
        touch.object = &t.predator;
        deer.OnCollisionEnter(touch);
    }
    // The first frame only gives the deer a past, with the player at firstDistance. It may already
    // bolt here, so it is put back at the tested distance before the measured frame.
    t.Frames(1);
    deer.Object().SetPosition({0, 0, c.distance});
    t.Frames(1);
    float moved = deer.Object().Position().z - c.distance;
    // Fleeing covers 15 / 60 = 0.25 units in one frame.
    EXPECT_NEAR(moved, c.flees ? 15 * Frame : 0.0f, 1e-4f);
    EXPECT_EQ(deer.anm->GetBool("run"), c.flees);
}

// Six units still flees and 6.5 does not. Having been closer than 2.5 once keeps the deer calm
// even back at 5, while exactly 2.5 does not.
INSTANTIATE_TEST_SUITE_P(Cases, DeerFlight,
                         testing::Values(FleeCase{"Within6", 5, false, false, 5, true},
                                         FleeCase{"Exactly6", 6, false, false, 6, true},
                                         FleeCase{"Beyond6", 6.5f, false, false, 6.5f, false},
                                         FleeCase{"Creeping", 5, true, false, 5, false},
                                         FleeCase{"Touched", 5, false, true, 5, false},
                                         FleeCase{"OnceWithin2_5", 5, false, false, 2.4f, false},
                                         FleeCase{"At2_5Still", 5, false, false, 2.5f, true}),
                         CaseName{});

TEST(Dear, ACarcassDoesNotFlee) {
    WildWorld t;
    // Within 6 units of the player, facing away: alive, it would bolt.
    Dear& deer = t.Animal<Dear>({0, 0, 5}, 0);
    deer.Hurted(120);   // found dead only at its step 8: its flight must not run first
    t.Frames(3);
    EXPECT_FLOAT_EQ(deer.Object().Position().z, 5);
    EXPECT_FALSE(deer.anm->GetBool("run"));
}

TEST(Dear, OnlyThePlayersTouchCalmsIt) {
    WildWorld t;
    Dear& deer = t.Animal<Dear>({0, 0, 5});
    GameObject& stranger = t.w.Spawn("Rock");
    Collision touch;
    touch.object = &stranger;
    deer.OnCollisionEnter(touch);
    // canAtk doubles as the calm flag: a touch by another object must leave it false.
    EXPECT_FALSE(deer.canAtk);
    touch.object = &t.predator;
    deer.OnCollisionEnter(touch);
    EXPECT_TRUE(deer.canAtk);
}

// --- provocation and the bite clock ---------------------------------------------------------

TEST(Animal, ABittenAnimalBitesOncePerTickWhileInItsAttackState) {
    WildWorld t;
    Animal& wolf = t.Animal<Wolf>({0, 0, 2}, 180);
    t.Frames(1);
    wolf.Hurted(20);
    // The attack parameter is set inside Hurted itself, before another frame runs.
    EXPECT_TRUE(wolf.anm->GetBool("wolfatk"));
    EXPECT_FLOAT_EQ(wolf.Hp, 80);
    // With the frame before the bite this makes 55, about 0.92 s. The next 7 bring it to 62, just
    // past the first tick, and 60 more to 122, just past the second. Each tick takes 0.045 off the
    // bar.
    t.Frames(54);   // the clock's first tick comes after one second
    EXPECT_FLOAT_EQ(t.hp.FillAmount(), 1);
    t.Frames(7);
    EXPECT_NEAR(t.hp.FillAmount(), 1 - 0.045f, 1e-5f);
    t.Frames(60);
    EXPECT_NEAR(t.hp.FillAmount(), 1 - 0.09f, 1e-5f);
}

TEST(Animal, ItsBiteIsSoftenedByThePlayersHealthLevel) {
    WildWorld t;
    // The levels are stored before Move is enabled, so they are in place when it first runs.
    Prefs::SetInt("PlayerLevel", 20);
    Prefs::SetInt("PlayerHpLv", 30);   // a level sum of 50 halves every bite
    t.move.SetEnabled(true);
    Animal& wolf = t.Animal<Wolf>({0, 0, 2}, 180);
    t.Frames(1);
    wolf.Hurted(20);
    // Only the loss from here on counts. The 61 frames that follow hold a single tick, so the
    // expected loss is 0.045 / 2 = 0.0225.
    const float before = t.hp.FillAmount();
    t.Frames(61);
    EXPECT_NEAR(before - t.hp.FillAmount(), 0.045f / 2, 1e-4f);
}

TEST(Animal, ALeftBehindAnimalCalmsAndAnUnbittenOneNeverBites) {
    WildWorld t;
    Animal& bitten = t.Animal<AnimalHP>({0, 0, 2}, 180);
    // Within biting range but never hurt, so the full bar at the end also shows that it left the
    // player alone.
    t.Animal<Pig>({2, 0, 0}, 270);
    t.Frames(1);
    bitten.Hurted(20);
    // Moved from 2 to 5 units away, out of reach: one frame later the attack state must be off.
    bitten.Object().SetPosition({0, 0, 5});
    t.Frames(1);
    EXPECT_FALSE(bitten.anm->GetBool("bearatk"));
    t.Seconds(3);
    EXPECT_FLOAT_EQ(t.hp.FillAmount(), 1);
}

// --- death, the carcass, experience --------------------------------------------------------

TEST(Animal, ADeadAnimalBecomesACarcassThatNeitherBlocksNorFallsNorSlides) {
    WildWorld t;
    Pig& pig = t.Animal<Pig>({0, 0, 3});
    auto& box = pig.Object().Add<BoxCollider>();
    auto& body = pig.Object().Add<Rigidbody>([](Rigidbody& r) { r.useGravity = false; });
    // Task1 counts the killed pigs. It is read a second after the death, so a kill counted on
    // every frame would show.
    GameObject& panel = t.w.Spawn("Panel");
    Task1& task = panel.Add<Task1>();
    t.Frames(1);
    // If the carcass kept this speed, it would slide 4 units in the second that follows.
    body.SetVelocity({4, 0, 0});   // knocked sideways as it dies
    pig.Hurted(150);
    t.Frames(1);
    EXPECT_TRUE(pig.isDie);
    EXPECT_TRUE(pig.canBeEat);
    EXPECT_TRUE(box.isTrigger);
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(pig.canplay);
    // Read after the frame that found the pig dead, so only movement of the carcass itself is
    // measured.
    Vec3 fell = pig.Object().Position();
    t.Seconds(1);
    EXPECT_LT(Distance(pig.Object().Position(), fell), 1e-4f);
    t.Frames(5);
    EXPECT_EQ(task.killPigsAmount, 1);
    EXPECT_EQ(pig.anm->CurrentStateName(0), "die");
}

TEST(Animal, ADeadAnimalIgnoresFurtherBites) {
    WildWorld t;
    Goat& goat = t.Animal<Goat>({0, 0, 3});
    goat.Hurted(150);
    t.Frames(1);
    goat.Hurted(20);
    // Health stops at 0 instead of going down to −50, and the later bite does not lower it
    // further.
    EXPECT_FLOAT_EQ(goat.Hp, 0);
}

TEST(Animal, ExperienceComesOnceAtTheFirstTickAfterDeath) {
    WildWorld t;
    AnimalHP& bear = t.Animal<AnimalHP>({0, 0, 3});
    // Killed halfway through the first second: 29 more frames make 59, just short of the tick, and
    // 2 more make 61, just past it.
    t.Frames(30);
    // Read only after frames have run, because the reward is drawn when the animal starts.
    int reward = bear.beardieExp;
    EXPECT_GE(reward, 50);
    EXPECT_LE(reward, 69);
    bear.Hurted(100);
    t.Frames(29);
    EXPECT_EQ(t.items.exp, 0);
    t.Frames(2);
    EXPECT_EQ(t.items.exp, reward);
    EXPECT_FALSE(bear.canAddPlayerExp);
    // Several more ticks pass, and none may pay again.
    t.Seconds(3);
    EXPECT_EQ(t.items.exp, reward);
    EXPECT_EQ(Prefs::GetInt("PlayerExp"), reward);
}

struct ExperienceCase {
    const char* name;
    WildKind kind;
    // Both ends are inclusive.
    int low, high;
};

class ExperienceDraw : public testing::TestWithParam<ExperienceCase> {};

TEST_P(ExperienceDraw, StaysInTheKindsRange) {
    const ExperienceCase& c = GetParam();
    int seen = 0;
    WildWorld t;
    std::vector<Animal*> herd;
    // Far below every kind's fall-out height, but only one frame runs, long before the 0.8 to 1 s
    // after which a fallen animal is removed.
    for (int i = 0; i < 200; ++i) herd.push_back(&MakeKind(t, c.kind, {float(i), -1000, 0}));
    t.Frames(1);
    // Starting values outside every kind's range, so the first animal replaces both.
    int low = 1000, high = -1;
    for (Animal* a : herd) {
        low = std::min(low, a->DieExp());
        high = std::max(high, a->DieExp());
        ++seen;
    }
    EXPECT_EQ(seen, 200);
    // Both ends must actually turn up, which is why the herd is large. The bear's range has 20
    // values, so with even draws 200 animals miss a given end with a chance of 0.95^200, about 1
    // in 28,000.
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExperienceDraw,
                         testing::Values(ExperienceCase{"Deer", WildKind::Deer, 25, 29},
                                         ExperienceCase{"Pig", WildKind::Pig, 10, 14},
                                         ExperienceCase{"Goat", WildKind::Goat, 15, 19},
                                         ExperienceCase{"Bull", WildKind::Bull, 25, 30},
                                         ExperienceCase{"Wolf", WildKind::Wolf, 30, 39},
                                         ExperienceCase{"Bear", WildKind::Bear, 50, 69}),
                         CaseName{});

// --- eaten: one meal removes every carcass -----------------------------------------------------

TEST(Animal, FinishingAnEatRemovesEveryCarcassAndFillsHunger) {
    WildWorld t;
    Pig& near = t.Animal<Pig>({0, 0, 2});
    AnimalHP& far = t.Animal<AnimalHP>({0, 0, 40});
    Wolf& alive = t.Animal<Wolf>({3, 0, 0});
    // The refs turn false once their objects are destroyed, whereas near and far would dangle;
    // after the meal only the refs are used.
    Ref<GameObject> nearRef(near.Object()), farRef(far.Object()), aliveRef(alive.Object());
    near.Hurted(200);
    far.Hurted(200);
    t.hug.SetFillAmount(0.3f);
    t.Frames(1);
    t.move.isEat = true;
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.hug.FillAmount(), 1);
    // The removals already asked for still go ahead after the eating stops.
    t.move.isEat = false;
    // A pig goes 0.8 s after the meal: still there at 0.75 s, gone at 0.85 s. The bear follows
    // between 0.85 and 1.05 s.
    t.Seconds(0.75f);
    EXPECT_TRUE(nearRef);
    t.Seconds(0.1f);
    EXPECT_FALSE(nearRef);
    EXPECT_TRUE(farRef);   // a bear goes after 1 s
    t.Seconds(0.2f);
    EXPECT_FALSE(farRef);
    // The living wolf stood close to the player during the meal and must remain.
    EXPECT_TRUE(aliveRef);
}

// --- falling out of the world ------------------------------------------------------------------

struct FallCase {
    const char* name;
    WildKind kind;
    float height;
    float goneAfter;   // seconds; 0 for never
};

class FallOut : public testing::TestWithParam<FallCase> {};

TEST_P(FallOut, RemovesOnlyBelowTheKindsHeight) {
    WildWorld t;
    const FallCase& c = GetParam();
    Ref<GameObject> animal(MakeKind(t, c.kind, {0, c.height, 0}).Object());
    if (c.goneAfter == 0) {
        // Three times the longest removal delay, so an animal that is merely late would be caught.
        t.Seconds(3);
        EXPECT_TRUE(animal);
        return;
    }
    // Brackets the removal to 0.05 s on either side: a delay of 1 s is checked at 0.95 and 1.05 s.
    t.Seconds(c.goneAfter - 0.05f);
    EXPECT_TRUE(animal);
    t.Seconds(0.1f);
    EXPECT_FALSE(animal);
}

// The bound is strict: a deer at exactly −10 stays while one at −10.5 goes. The bear's limit lies
// lower, so at −20 it stays where a wolf goes.
INSTANTIATE_TEST_SUITE_P(Kinds, FallOut,
                         testing::Values(FallCase{"DeerBelow10", WildKind::Deer, -10.5f, 1},
                                         FallCase{"DeerAt10", WildKind::Deer, -10, 0},
                                         FallCase{"PigBelow10", WildKind::Pig, -11, 1},
                                         FallCase{"WolfBelow10", WildKind::Wolf, -20, 1},
                                         FallCase{"BearBetween10And30", WildKind::Bear, -20, 0},
                                         FallCase{"BearBelow30", WildKind::Bear, -30.5f, 0.8f}),
                         CaseName{});

TEST(Animal, AFallingCarcassKeepsTheFirstDestructionAskedFor) {
    WildWorld t;
    Ref<GameObject> deer(t.Animal<Dear>({0, -12, 0}).Object());
    t.Seconds(0.5f);
    // Eaten now, it would go 0.8 s later; the fall-out asked for 1 s half a second ago.
    deer->Get<Dear>()->Hurted(500);
    // The deer has to be found dead in this frame before the meal can take it as a carcass.
    t.Frames(1);
    t.move.isEat = true;
    // About 0.97 s after the start the deer is still there, and at about 1.07 s it is gone. The
    // meal's own 0.8 s would have kept it until about 1.3 s, so the earlier request has won.
    t.Seconds(0.45f);
    EXPECT_TRUE(deer);
    t.Seconds(0.1f);
    EXPECT_FALSE(deer);
}

}  // namespace
}  // namespace prowl::test
