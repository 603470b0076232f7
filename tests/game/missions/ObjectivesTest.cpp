// Mission objectives: the car target, the goats, food, bombs, the bridge, failure zones and the blast's push.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/missions/Bomb.h"
#include "game/missions/FoodObjectives.h"
#include "game/missions/LevelMasterHandler.h"
#include "game/missions/Releasethegoats.h"
#include "game/missions/bridgebreak.h"
#include "game/missions/levelfail.h"
#include "game/missions/pickupbomb.h"
#include "game/missions/placebumb.h"
#include "game/missions/targetcarshandler.h"
#include "game/missions/throwbomb.h"
#include "game/missions/vExplosionDamage.h"

namespace prowl::test {
namespace {

/// A mission of that number with its master on "Levels", the win and game-over panels, and
/// the character "lu" (tag "Player") whose body is what enters the zones.
struct ObjectiveWorld : MissionWorld {
    // Members are initialised in declaration order after the MissionWorld base, so w exists before
    // the first Spawn. Keep player above body and stranger above strangerBody, since each collider
    // is added to the object declared before it.
    GameObject& win = Panel("levelWin");
    GameObject& gameover = Panel("gameover");
    GameObject& levels = w.Spawn("Levels");
    GameObject& player = w.Spawn("lu");
    BoxCollider& body = player.Add<BoxCollider>();
    GameObject& stranger = w.Spawn("Pedestrian1");
    BoxCollider& strangerBody = stranger.Add<BoxCollider>();

    explicit ObjectiveWorld(int mission) {
        // The mission number is stored before any component is added here or any frame runs, so a
        // component that reads it at its start finds the right mission.
        StaticClass::levelIndex = mission;
        player.SetTag("Player");
        levels.SetTag("Levels");
        levels.Add<LevelMasterHandler>([&](LevelMasterHandler& m) { m.levelWin = win; });
    }
    /// The first frame, after which the objective screen's stillness is lifted as by "ObjectiveOK".
    void Begin() {
        Frames(1);
        Time::SetScale(1);
    }
    // Calls the zone's handler directly with the player's collider, so no overlap has to be
    // simulated. Tests that need another body pass strangerBody to OnTriggerEnter themselves.
    void Enter(Behaviour& zone) { zone.OnTriggerEnter(body); }
    bool Won() const { return win.ActiveSelf(); }
    // Static because the sum lives in Prefs and not in this world. One win shows as 100, so a
    // second payment would show as more.
    static int Coins() { return Prefs::GetInt("CurrentCash"); }
    /// A hidden scene object, as buttons and props wait in the scenes.
    GameObject& Hidden(std::string name) { return Panel(std::move(name)); }
};

// --- the car target -----------------------------------------------------------------------------

struct CarCase {
    const char* name;
    int mission;
    int before, after;  ///< the count in the frame before and the frame after the jump
    bool wins;
};
class CarTarget : public testing::TestWithParam<CarCase> {};

// Each case gives the handler one frame at the lower count, then jumps to the higher one and waits
// just past the five-second delay. With a target of 3, going from 2 to 3 in mission 4 and from 2
// to 4 in mission 10 wins; 1 to 2 in mission 7 falls short, and 2 to 3 in mission 5 earns nothing.
TEST_P(CarTarget, WinsOnReachingOrPassingTheTargetInACarMissionOnly) {
    ObjectiveWorld t(GetParam().mission);
    t.w.Spawn("targetcarshandler").Add<targetcarshandler>([](targetcarshandler& h) { h.carstodestroy = 3; });
    t.Begin();
    StaticClass::carsdestroyed = GetParam().before;
    t.Frames(1);
    // Two cars removed in one frame may jump past the target; that still wins.
    StaticClass::carsdestroyed = GetParam().after;
    t.Seconds(5.1f);
    EXPECT_EQ(t.Won(), GetParam().wins);
    EXPECT_EQ(ObjectiveWorld::Coins(), GetParam().wins ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, CarTarget,
                         testing::Values(CarCase{"Reached", 4, 2, 3, true}, CarCase{"PassedInOneFrame", 10, 2, 4, true},
                                         CarCase{"OneShort", 7, 1, 2, false}, CarCase{"NotACarMission", 5, 2, 3, false}),
                         MissionCaseName{});

TEST(targetcarshandler, ShowsTheCountWhichGoesOnUntilTheWinFiveSecondsLaterResetsIt) {
    ObjectiveWorld t(8);
    GameObject& panel = t.Hidden("CarCounter");
    // The handler is given just this label, yet the hidden panel around it must be active after
    // the first frame.
    Text& label = t.w.Spawn("targettoshow", &panel).Add<Text>();
    t.w.Spawn("targetcarshandler").Add<targetcarshandler>([&](targetcarshandler& h) {
        h.targettoshow = label;
        h.carstodestroy = 7;
    });
    t.Begin();
    EXPECT_EQ(StaticClass::targetcars, 7);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(label.text, "0");

    StaticClass::carsdestroyed = 7;
    t.Seconds(4.8f);
    EXPECT_FALSE(t.Won());
    // An eighth car arrives while the win is pending. It must not restart the delay: 4.8 seconds,
    // one frame and 0.3 seconds add up to a little over five, and the win has to be there by then.
    StaticClass::carsdestroyed = 8;
    t.Frames(1);
    EXPECT_EQ(label.text, "8");
    t.Seconds(0.3f);
    EXPECT_TRUE(t.Won());
    EXPECT_EQ(StaticClass::carsdestroyed, 0);
    EXPECT_EQ(ObjectiveWorld::Coins(), 100);
}

// --- the goats --------------------------------------------------------------------------------------

struct PenWorld : ObjectiveWorld {
    GameObject& gate = w.Spawn("Gate");
    std::vector<Animator*> goats;
    Releasethegoats* zone = nullptr;

    explicit PenWorld(int mission) : ObjectiveWorld(mission) {
        // The gate and all the goats share this one controller. It declares "run" because the
        // tests read that flag from the goats.
        auto parameters = std::make_shared<AnimatorController>();
        parameters->AddBool("run");
        parameters->AddLayer("Base").AddState("idle");
        // The gate's Animator starts disabled, so finding it enabled later means that the zone
        // opened the gate.
        gate.Add<Animator>([&](Animator& a) { a.controller = parameters; }).SetEnabled(false);
        zone = &w.Spawn("GateZone").Add<Releasethegoats>([&](Releasethegoats& r) {
            r.gate = gate;
            // Seven goats go into the list although only six are to run. The last one shows where
            // the release stops: index 5 must have "run" set, index 6 must not.
            for (int i = 0; i < 7; ++i) {
                GameObject& goat = w.Spawn("PenGoat" + std::to_string(i + 1));
                goats.push_back(&goat.Add<Animator>([&](Animator& a) { a.controller = parameters; }));
                r.goatstorelease.emplace_back(goat);
            }
        });
        // Runs last, so that the gate, the goats and the zone are all in place for the first
        // frame.
        Begin();
    }
};

TEST(Releasethegoats, InMissionSixOpensTheGateAndRunsSixGoatsThenWinsFourSecondsLaterOnce) {
    PenWorld t(6);
    t.Enter(*t.zone);
    EXPECT_TRUE(t.gate.Get<Animator>()->IsEnabled());
    for (size_t i = 0; i < t.goats.size(); ++i) EXPECT_EQ(t.goats[i]->GetBool("run"), i < 6) << "goat " << i + 1;
    // The two waits bracket the four-second delay: no win at 3.9 seconds, a win by 4.1.
    t.Seconds(3.9f);
    EXPECT_FALSE(t.Won());
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Won());
    // With time running, a second win scheduled by the next entry would fall due within the five
    // seconds below and lift the coins above 100.
    Time::SetScale(1);
    t.Enter(*t.zone);
    t.Seconds(5);
    EXPECT_EQ(ObjectiveWorld::Coins(), 100) << "a second entry does nothing";
}

TEST(Releasethegoats, OutsideMissionSixTheEntryOnlySpendsTheZone) {
    PenWorld t(5);
    t.Enter(*t.zone);
    EXPECT_FALSE(t.zone->once);
    EXPECT_FALSE(t.gate.Get<Animator>()->IsEnabled());
    EXPECT_FALSE(t.goats[0]->GetBool("run"));
    StaticClass::levelIndex = 6;  // spent: nothing later in the scene either
    t.Enter(*t.zone);
    t.Seconds(5);
    EXPECT_FALSE(t.gate.Get<Animator>()->IsEnabled());
    EXPECT_FALSE(t.Won());
}

// --- food -------------------------------------------------------------------------------------------

TEST(FoodObjectives, PickedUpThenPutDownWinsFiveSecondsAfterTheDrop) {
    ObjectiveWorld t(1);
    GameObject& carried = t.Hidden("foodongoat");
    GameObject& lying = t.w.Spawn("groundfood");
    // A different object from the one lying on the ground, although both components call their
    // field groundfood: the pick-up hides one, the drop shows the other.
    GameObject& laid = t.Hidden("dropfood_groundfood");
    GameObject& drop = t.Hidden("droppoint");
    dropfood& dropper = drop.Add<dropfood>([&](dropfood& d) {
        d.foodongoat = carried;
        d.groundfood = laid;
    });
    pickupfood& pick = t.w.Spawn("FoodZone").Add<pickupfood>([&](pickupfood& p) {
        p.foodongoat = carried;
        p.groundfood = lying;
        p.droppoint = drop;
    });
    t.Begin();
    pick.OnTriggerEnter(t.strangerBody);
    EXPECT_TRUE(pick.once) << "only the player picks it up";

    t.Enter(pick);
    EXPECT_TRUE(carried.ActiveSelf());
    EXPECT_FALSE(lying.ActiveSelf());
    EXPECT_TRUE(drop.ActiveSelf());
    // Six seconds outlast the five-second delay of the drop, so a win wrongly started by the
    // pick-up would show here.
    t.Seconds(6);
    EXPECT_FALSE(t.Won()) << "the pick-up wins nothing";

    t.Enter(dropper);
    EXPECT_FALSE(carried.ActiveSelf());
    EXPECT_TRUE(laid.ActiveSelf());
    // Entered after the drop, when the carried food is hidden again; a pick-up that still reacted
    // would show it once more. The win must also arrive on time in spite of this entry.
    t.Enter(pick);
    EXPECT_FALSE(carried.ActiveSelf()) << "a second entry does nothing";
    t.Seconds(4.9f);
    EXPECT_FALSE(t.Won());
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Won());
}

// --- bombs ------------------------------------------------------------------------------------------

TEST(pickupbomb, TheEntryOffersTheButtonAndThePickUpWinsTwoSecondsLater) {
    ObjectiveWorld t(5);
    GameObject& button = t.Hidden("pickup");
    GameObject& controls = t.w.Spawn("mobileControls");
    GameObject& carried = t.Hidden("goatbumb");
    GameObject& zone = t.w.Spawn("BombZone");
    // No field of pickupbomb is set to this object. It hangs under the zone as a child, and
    // pickup() must still hide it.
    GameObject& lying = t.w.Spawn("LyingBomb", &zone);
    pickupbomb& pick = zone.Add<pickupbomb>([&](pickupbomb& p) {
        p.pickupbtn = button;
        p.mobileControls = controls;
        p.goatbumb = carried;
    });
    t.Begin();
    t.Enter(pick);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(controls.ActiveSelf());

    pick.pickup();
    EXPECT_FALSE(lying.ActiveSelf());
    EXPECT_FALSE(carried.ActiveSelf()) << "shown and hidden again in the same step";
    EXPECT_FALSE(button.ActiveSelf());
    t.Seconds(1.9f);
    EXPECT_FALSE(t.Won());
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Won());
    EXPECT_FALSE(controls.ActiveSelf()) << "the controls stay hidden";
}

/// throwbomb with its button, the two carried bombs, "Throwbumb" and a template to throw.
struct ThrowWorld : ObjectiveWorld {
    GameObject& button = Hidden("throwthebumb");
    GameObject& left = Hidden("goatbumb");
    GameObject& right = Hidden("goatbumb1");
    // No field below points to this object, yet mission 5 is expected to hide it, so it is reached
    // through the scene and not through the set-up.
    GameObject& named = w.Spawn("Throwbumb");
    GameObject& zone = w.Spawn("ThrowZone");
    throwbomb* thrower = nullptr;

    explicit ThrowWorld(int mission, bool buttonShown = false) : ObjectiveWorld(mission) {
        // ThrowStart passes true, since a button that is already hidden could not show that the
        // start hides it. The other tests begin with it hidden, to see whether an entry shows it.
        button.SetActive(buttonShown);
        // The builder adds nothing, because the test only looks the thrown object up by this name
        // and reads its position and rotation.
        Templates::Register({"TestBomb", [](GameObject&) {}});
        // Away from the origin and turned by 40 degrees, so that a bomb left at a default
        // position, or one that copied the zone's rotation, would fail the checks.
        zone.SetPosition({5, 0, 7});
        zone.SetRotation(Quat::AngleAxis(40, Vec3::Up()));
        thrower = &zone.Add<throwbomb>([&](throwbomb& b) {
            b.throwbtn = button;
            b.goatbumb = left;
            b.goatbumb1 = right;
            b.throwingbumb = "TestBomb";
        });
        Begin();
    }
};

struct ThrowStartCase {
    const char* name;
    int mission;
    bool carried, named, button;
};
class ThrowStart : public testing::TestWithParam<ThrowStartCase> {};

// The constructor has already run the first frame, so the checks read what the start left behind.
// Missions 2 and 3 show both carried bombs, 5 hides the named object and the button, and 1 and 9
// leave the scene as it was built.
TEST_P(ThrowStart, ShowsTheCarriedBombsInTwoAndThreeAndClearsTheThrowInFive) {
    ThrowWorld t(GetParam().mission, true);
    EXPECT_EQ(t.left.ActiveSelf(), GetParam().carried);
    EXPECT_EQ(t.right.ActiveSelf(), GetParam().carried);
    EXPECT_EQ(t.named.ActiveSelf(), GetParam().named);
    EXPECT_EQ(t.button.ActiveSelf(), GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(Missions, ThrowStart,
                         testing::Values(ThrowStartCase{"One", 1, false, true, true}, ThrowStartCase{"Two", 2, true, true, true},
                                         ThrowStartCase{"Three", 3, true, true, true}, ThrowStartCase{"Five", 5, false, false, false},
                                         ThrowStartCase{"Nine", 9, false, true, true}),
                         MissionCaseName{});

TEST(throwbomb, InMissionTwoEnteringWinsTwoSecondsLaterWithoutTheButton) {
    ThrowWorld t(2);
    t.Enter(*t.thrower);
    t.Frames(1);
    // The button was hidden from the outset, so this checks that the entry does not show it, as it
    // does in mission 9.
    EXPECT_FALSE(t.button.ActiveSelf());
    t.Seconds(1.9f);
    EXPECT_FALSE(t.Won());
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Won());
}

TEST(throwbomb, ElsewhereTheEntryOffersTheThrowWhichMakesTheBombHereAndWinsFiveSecondsLater) {
    ThrowWorld t(9);
    t.Enter(*t.thrower);
    EXPECT_TRUE(t.button.ActiveSelf());
    // Longer than mission 2's two-second delay, so a win started by the entry alone would be seen.
    t.Seconds(3);
    EXPECT_FALSE(t.Won()) << "entering is not enough";

    t.thrower->throwthebumb();
    // Looked up with no frame in between, so the bomb must exist as soon as throwthebumb()
    // returns.
    GameObject* bomb = t.w.Find("TestBomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Position(), t.zone.Position());
    EXPECT_EQ(bomb->Rotation(), Quat::Identity()) << "unrotated";
    EXPECT_FALSE(t.button.ActiveSelf());
    t.Seconds(4.9f);
    EXPECT_FALSE(t.Won());
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Won());
}

/// placebumb with its marker, both buttons, a bomb template tagged "bomb" and a bridge of
/// two held pieces.
struct PlaceWorld : ObjectiveWorld {
    // Spawned active, unlike the detonator, so that the start in missions 1 to 3 has something to
    // hide.
    GameObject& place = w.Spawn("throwthebumb");
    GameObject& detonator = Hidden("explode");
    GameObject& spot = w.Spawn("BombSpot");
    GameObject& mark = w.Spawn("BombMark", &spot);
    GameObject& bridge = w.Spawn("bridge");
    std::vector<Rigidbody*> pieces;
    placebumb* placer = nullptr;

    explicit PlaceWorld(int mission) : ObjectiveWorld(mission) {
        // Far from the spot that owns it, so a bomb laid at the spot instead of at the mark would
        // fail the position check.
        mark.SetPosition({100, 0.1f, 110});
        // Builds what the tests look at: the tag that PlacedBomb() searches for, a renderer to
        // switch off, the Bomb itself and an inactive blast. The blast must stay the first child,
        // because the test reads it with Child(0).
        Templates::Register({"PlacedBomb", [](GameObject& root) {
                                 root.SetTag("bomb");
                                 root.Add<MeshRenderer>();
                                 root.Add<Bomb>();
                                 root.GetWorld().Spawn("Blast", &root).SetActive(false);
                             }});
        bridge.SetTag("bridge");
        // The field levelfail takes the game-over panel, not a levelfail component. A break that
        // finds this panel shown gives no win.
        bridge.Add<bridgebreak>([&](bridgebreak& b) { b.levelfail = gameover; });
        for (const char* name : {"Deck0", "Deck1"}) {
            GameObject& piece = w.Spawn(name, &bridge);
            piece.Add<BoxCollider>();
            // Kinematic and without gravity, the pieces hang in place; breaking the bridge has to
            // flip both settings.
            pieces.push_back(&piece.Add<Rigidbody>([](Rigidbody& r) {
                r.useGravity = false;
                r.isKinematic = true;
            }));
        }
        placer = &spot.Add<placebumb>([&](placebumb& p) {
            p.throwbtn = place;
            p.detonator = detonator;
            p.throwingbumb = "PlacedBomb";
        });
        Begin();
    }
    // Searches afresh at each call, since a test may place more than one bomb in turn.
    GameObject* PlacedBomb() { return w.FindWithTag("bomb"); }
};

// Each number gets a fresh world. Missions 3 and 4 are the two sides of the limit: the button is
// hidden in 3 and still shown in 4.
TEST(placebumb, StartHidesTheThrowButtonInMissionsOneToThreeOnly) {
    for (int mission : {1, 3, 4, 9}) {
        PlaceWorld t(mission);
        EXPECT_EQ(t.place.ActiveSelf(), mission > 3) << "mission " << mission;
    }
}

TEST(placebumb, InMissionThreeTheDetonationBreaksTheBridgeWinsSixSecondsLaterAndTheThrowNeverReturns) {
    PlaceWorld t(3);
    t.place.SetActive(true);  // throwbomb's zone shows it
    t.placer->throwthebumb();
    t.Frames(1);
    GameObject* bomb = t.PlacedBomb();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Position(), t.mark.Position());
    EXPECT_TRUE(t.detonator.ActiveSelf());
    EXPECT_FALSE(t.place.ActiveSelf());

    t.placer->explode();
    EXPECT_TRUE(bomb->Child(0).ActiveSelf());
    EXPECT_FALSE(bomb->Get<MeshRenderer>()->IsEnabled());
    // No frame has passed since explode(), so the pieces must come loose within the call; only the
    // win waits.
    for (Rigidbody* piece : t.pieces) {
        EXPECT_TRUE(piece->useGravity);
        EXPECT_FALSE(piece->isKinematic);
    }
    EXPECT_TRUE(t.detonator.ActiveSelf()) << "the detonator stays";
    // The detonator still shows: a second press finds the bridge broken and pays nothing more.
    t.placer->explode();
    t.Seconds(5.9f);
    EXPECT_FALSE(t.Won());
    EXPECT_FALSE(t.place.ActiveSelf()) << "no reactivatebtn in mission 3";
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Won());
    Time::SetScale(1);
    // Seven more seconds outlast the six-second win delay and the four-second return of the button
    // in other missions, so a late second payment or a returning button would show.
    t.Seconds(7);
    EXPECT_EQ(ObjectiveWorld::Coins(), 100);
    EXPECT_FALSE(t.place.ActiveSelf());
}

TEST(placebumb, ElsewhereTheThrowButtonReturnsFourSecondsAfterTheDetonationWhichWinsNothing) {
    PlaceWorld t(7);
    // The second round shows that the cycle repeats. A round waits 3.9 + 0.2 = 4.1 seconds after
    // the detonation, longer than the three seconds a Bomb lasts after its blast, so the bomb
    // found in round two is the new one.
    for (int round = 0; round < 2; ++round) {
        t.placer->throwthebumb();
        t.Frames(1);
        ASSERT_NE(t.PlacedBomb(), nullptr);
        t.placer->explode();
        EXPECT_FALSE(t.detonator.ActiveSelf());
        t.Seconds(3.9f);
        EXPECT_FALSE(t.place.ActiveSelf());
        t.Seconds(0.2f);
        EXPECT_TRUE(t.place.ActiveSelf()) << "round " << round;
    }
    EXPECT_TRUE(t.pieces[0]->isKinematic) << "the bridge breaks in mission 3 only";
    EXPECT_FALSE(t.Won());
}

TEST(placebumb, ADetonationWithoutABombDoesNothing) {
    PlaceWorld t(4);
    // Shown by hand, because no throw has done it. If it still shows at the end, explode() stopped
    // before the hiding it does in mission 7 once a bomb is placed.
    t.detonator.SetActive(true);
    t.placer->explode();
    t.Seconds(5);
    EXPECT_TRUE(t.detonator.ActiveSelf());
    EXPECT_TRUE(t.place.ActiveSelf());
    EXPECT_FALSE(t.Won());
}

TEST(bridgebreak, AFallIntoAFailureZoneBeforeTheBreakIsDueEndsAsFailure) {
    PlaceWorld t(3);
    levelfail& river = t.w.Spawn("RiverFailZone").Add<levelfail>([&](levelfail& f) { f.gameover = t.gameover; });
    // Breaks the bridge directly, without a bomb, and so starts the six-second wait for the win.
    t.bridge.Get<bridgebreak>()->destroy();
    t.Seconds(2);
    t.Enter(river);
    EXPECT_TRUE(t.gameover.ActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    // Even with time running again the break finds the game-over panel up.
    Time::SetScale(1);
    // Together with the two seconds before the fall this makes seven, past the six at which the
    // break is due.
    t.Seconds(5);
    EXPECT_FALSE(t.Won());
    EXPECT_EQ(ObjectiveWorld::Coins(), 0);
}

TEST(levelfail, StopsTheGameAtEachEntryWhileThePanelIsDown) {
    ObjectiveWorld t(2);
    levelfail& fire = t.w.Spawn("Drum1").Add<levelfail>([&](levelfail& f) { f.gameover = t.gameover; });
    t.Begin();
    fire.OnTriggerEnter(t.strangerBody);
    EXPECT_FALSE(t.gameover.ActiveSelf()) << "only the player fails";
    t.Enter(fire);
    EXPECT_TRUE(t.gameover.ActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    // No once-only flag: after the panel has gone, it reacts again.
    t.gameover.SetActive(false);
    Time::SetScale(1);
    t.Enter(fire);
    EXPECT_TRUE(t.gameover.ActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(Bomb, ShowsItsBlastHidesItsBodyAndGoesThreeSecondsLater) {
    MissionWorld t;
    GameObject& bomb = t.w.Spawn("PlacedBomb");
    MeshRenderer& body = bomb.Add<MeshRenderer>();
    GameObject& blast = t.Panel("Blast", false, &bomb);
    Bomb& b = bomb.Add<Bomb>();
    // One frame passes before the blast, as in the placement tests, which also let a frame run
    // between throw and detonation.
    t.Frames(1);
    b.startblast();
    EXPECT_TRUE(blast.ActiveSelf());
    EXPECT_FALSE(body.IsEnabled());
    // At 2.9 seconds the bomb must still be found, by 3.1 it must be gone.
    t.Seconds(2.9f);
    EXPECT_NE(t.w.Find("PlacedBomb"), nullptr);
    t.Seconds(0.2f);
    EXPECT_EQ(t.w.Find("PlacedBomb"), nullptr);
}

TEST(vExplosionDamage, PushesEachBodyInItsSphereOncePerShapeOnItsOwnObject) {
    MissionWorld t;
    // Spawns a body carrying the given number of equal boxes, all at the same place. Gravity is
    // off, so a crate's speed comes from the blast alone. With shapes at 0 the body has no
    // collider of its own.
    auto crate = [&](const char* name, Vec3 at, int shapes) -> Rigidbody& {
        GameObject& o = t.w.Spawn(name);
        o.SetPosition(at);
        for (int i = 0; i < shapes; ++i) o.Add<BoxCollider>([](BoxCollider& b) { b.size = {0.5f, 0.5f, 0.5f}; });
        return o.Add<Rigidbody>([](Rigidbody& r) { r.useGravity = false; });
    };
    Rigidbody& one = crate("OneShape", {3, 0, 0}, 1);
    Rigidbody& two = crate("TwoShapes", {-3, 0, 0}, 2);
    Rigidbody& far = crate("Far", {0, 0, 12}, 1);
    // A shape on a child of a body: its own object carries no body, so it pushes nothing.
    Rigidbody& parent = crate("Parent", {0, 0, -3}, 0);
    t.w.Spawn("PartOfParent", &parent.Object()).Add<BoxCollider>([](BoxCollider& b) { b.size = {0.5f, 0.5f, 0.5f}; });
    t.Frames(2);

    // Stands at the origin, 3 away from OneShape, TwoShapes and Parent and 12 away from Far.
    t.w.Spawn("Blast").Add<vExplosionDamage>();
    t.Frames(2);
    EXPECT_GT(one.Velocity().Length(), 0.5f);
    // Both crates are equally far from the blast, so a single push is equally strong on each. Two
    // shapes take two pushes: if one crate moves at v, the other moves at 2v.
    EXPECT_NEAR(two.Velocity().Length(), 2 * one.Velocity().Length(), 1e-3f);
    // The crate lies level with the blast along x, so a purely outward push would give it no
    // upward speed.
    EXPECT_GT(one.Velocity().y, one.Velocity().x) << "the upward modifier lifts";
    EXPECT_EQ(far.Velocity().Length(), 0);
    // Parent is as near as the crates that moved, so its zero comes from having no shape on its
    // own object, not from distance as with Far.
    EXPECT_EQ(parent.Velocity().Length(), 0);
}

}  // namespace
}  // namespace prowl::test
