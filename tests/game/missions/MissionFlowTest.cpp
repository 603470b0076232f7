// Mission flow: the level screen's locks, the mission set-up, the paid win and the in-mission menu.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/missions/GameMenuHandler.h"
#include "game/missions/LevelMasterHandler.h"
#include "game/missions/LevelSelectionHandler.h"
#include "game/missions/LevelStartHandler.h"
#include "game/missions/OrbitCamera.h"

namespace prowl::test {
namespace {

// Follows a mission from the level screen's locks through set-up and win to the menu that leaves
// it. GameWorld builds the mission scene around a master handler, and MenuGameWorld adds the pause
// menu, sliders and camera on top. The parts share state through the preferences, StaticClass and
// the time scale, so the worlds set the mission and settings before the first frame, and set-up
// happens when that frame runs. From then on time stands still until a test or a button starts it
// again.
struct LockCase {
    const char* name;
    std::optional<int> unlocked;
    int open;  ///< buttons whose lock is gone
};
class Locks : public testing::TestWithParam<LockCase> {};

TEST_P(Locks, ComeOffTheMissionsUnlocked) {
    MissionWorld t;
    // An empty value leaves the key unwritten, so the missing-key case is tested apart from a
    // stored number.
    if (GetParam().unlocked) Prefs::SetInt("LevelsUnlocked", *GetParam().unlocked);
    GameObject& screen = t.Panel("levelScreen");
    std::vector<GameObject*> locks;
    LevelSelectionHandler& handler = screen.Add<LevelSelectionHandler>();
    for (int i = 1; i <= 10; ++i) {
        GameObject& button = t.w.Spawn("Level" + std::to_string(i), &screen);
        t.w.Spawn("Label", &button);
        locks.push_back(&t.w.Spawn("Lock", &button));
        handler.levels.push_back(button);
    }
    // The buttons were added to the handler's list while the screen was hidden; showing it is what
    // makes the handler go through them, without a frame being run.
    screen.SetActive(true);
    // Index i stands for mission i + 1. With 3 unlocked, indexes 0 to 2 lose their lock and 3 to 9
    // keep it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(locks[static_cast<size_t>(i)]->ActiveSelf(), i >= GetParam().open) << "Level" << i + 1;
}

// Stored values outside the list are tolerated: 14 opens the ten that exist and -2 opens none.
INSTANTIATE_TEST_SUITE_P(Unlocked, Locks,
                         testing::Values(LockCase{"Missing", std::nullopt, 0}, LockCase{"Three", 3, 3},
                                         LockCase{"AboveTen", 14, 10}, LockCase{"Negative", -2, 0}),
                         MissionCaseName{});

/// The mission scene's pieces: the objective screen, ten roots with start points, the win
/// panel, both characters with their markers, and the master on the object tagged "Levels".
struct GameWorld : MissionWorld {
    GameObject& objective = Panel("objectiveScreen");
    // The placeholder "scene" makes it visible whether the handler wrote to a text or left it as
    // the scene had it.
    Text& statement = w.Spawn("objectiveStatement", &objective).Add<Text>([](Text& x) { x.text = "scene"; });
    GameObject& win = Panel("levelWin");
    Text& customs = w.Spawn("customs", &win).Add<Text>([](Text& x) { x.text = "scene"; });
    GameObject& lu = w.Spawn("lu");
    GameObject& meihualu = w.Spawn("meihualu");
    GameObject& ding = w.Spawn("ding");
    GameObject& ding1 = w.Spawn("ding1");
    GameObject& master = w.Spawn("Levels");
    std::vector<GameObject*> roots;

    explicit GameWorld(int mission, int lu = 0) {
        // The base constructor has already reset StaticClass, so the mission number set here
        // survives until the handlers read it in the first frame.
        StaticClass::levelIndex = mission;
        Prefs::SetInt("lu", lu);
        master.SetTag("Levels");
        auto& m = master.Add<LevelMasterHandler>([&](LevelMasterHandler& h) {
            h.levelWin = win;
            h.objectiveScreen = objective;
            h.objectiveStatement = statement;
            h.customs = customs;
            // The constructor's parameter hides the member of the same name, so the object has to
            // be reached through this.
            h.lu = this->lu;
            h.meihualu = meihualu;
            h.ding = ding;
            h.ding1 = ding1;
        });
        for (int i = 1; i <= 10; ++i) {
            GameObject& root = w.Spawn("Mission" + std::to_string(i), &master);
            GameObject& start = w.Spawn("StartPoint", &root);
            // Each start point gets its own x, ten times the mission number, so a character's
            // position tells which mission placed it.
            start.SetPosition({static_cast<float>(i) * 10, 0, 0});
            root.Add<LevelStartHandler>([&](LevelStartHandler& s) {
                s.playerposition = start;
                s.myplayer = this->lu;
                s.myplayer1 = meihualu;
            });
            // Statements and roots are appended in step, so mission i is found at index i - 1 in
            // both lists.
            m.objectiveStatements.push_back("mission " + std::to_string(i));
            m.levels.push_back(root);
            roots.push_back(&root);
        }
    }
    LevelMasterHandler& Master() { return *master.Get<LevelMasterHandler>(); }
};

TEST(LevelMasterHandler, SetsUpOnlyTheCurrentMissionAndStopsTimeUntilTheObjectiveIsConfirmed) {
    GameWorld t(4);
    t.Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(t.Active(t.objective));
    EXPECT_EQ(t.statement.text, "mission 4");
    // Mission 4 sits at index 3; the other nine roots, which were spawned active, have to be
    // switched off.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.roots[static_cast<size_t>(i)]->ActiveSelf(), i == 3);
    // Start point 4 lies at x = 40. Both characters are moved there, whichever of them the stored
    // choice shows.
    EXPECT_EQ(t.lu.Position(), (Vec3{40, 0, 0}));
    EXPECT_EQ(t.meihualu.Position(), (Vec3{40, 0, 0}));
}

struct CharacterCase {
    const char* name;
    int lu;
    bool first, second;
};
class MissionCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(MissionCharacter, FollowsTheStoredChoice) {
    GameWorld t(1, GetParam().lu);
    t.Frames(1);
    EXPECT_EQ(t.Active(t.lu), GetParam().first);
    EXPECT_EQ(t.Active(t.ding), GetParam().first);
    EXPECT_EQ(t.Active(t.meihualu), GetParam().second);
    EXPECT_EQ(t.Active(t.ding1), GetParam().second);
}

// Only 0 and 1 select a character. With 2 neither branch applies, so all four objects stay active
// as they were spawned.
INSTANTIATE_TEST_SUITE_P(Lu, MissionCharacter,
                         testing::Values(CharacterCase{"First", 0, true, false}, CharacterCase{"Second", 1, false, true},
                                         CharacterCase{"OtherChangesNothing", 2, true, true}),
                         MissionCaseName{});

// Here stored is the unlock count before the win and after the count expected; an empty one means
// the key does not exist. The customs text stays "scene" when no unlock is written.
struct WinCase {
    const char* name;
    int mission;
    std::optional<int> stored;
    std::optional<int> after;
    const char* customs;
};
class MissionWin : public testing::TestWithParam<WinCase> {};

TEST_P(MissionWin, Pays100AndUnlocksTheNextWithoutEverLowering) {
    GameWorld t(GetParam().mission);
    Prefs::SetInt("CurrentCash", 30);
    if (GetParam().stored) Prefs::SetInt("LevelsUnlocked", *GetParam().stored);
    t.Frames(1);
    // Set-up has already stopped time, so it is started again here; otherwise the zero checked
    // below would not prove that the win stops it.
    Time::SetScale(1);
    t.Master().LevelWinFunction();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(t.Active(t.win));
    EXPECT_TRUE(t.host->Called("Reward1"));
    EXPECT_EQ(Prefs::GetInt("CurrentCash"), 130);
    // GetInt reads a missing key as 0, so HasKey is needed to show that the tenth win wrote
    // nothing at all.
    EXPECT_EQ(Prefs::HasKey("LevelsUnlocked"), GetParam().after.has_value());
    if (GetParam().after) {
        EXPECT_EQ(Prefs::GetInt("LevelsUnlocked"), *GetParam().after);
    }
    EXPECT_EQ(t.customs.text, GetParam().customs);
}

// Winning mission n writes n + 1 unless the stored count is already higher. For mission 3, a
// stored 0 or 4 gives 4 and updates the text, while 6 is kept and the text left alone. Mission 10
// has no successor and writes nothing.
INSTANTIATE_TEST_SUITE_P(Rows, MissionWin,
                         testing::Values(WinCase{"ThirdAfterSixKeepsSix", 3, 6, 6, "scene"},
                                         WinCase{"ThirdAfterZero", 3, 0, 4, "4"}, WinCase{"ThirdAfterFourWritesToo", 3, 4, 4, "4"},
                                         WinCase{"FirstWithNothingStored", 1, std::nullopt, 2, "2"},
                                         WinCase{"NinthOpensTen", 9, 9, 10, "10"},
                                         WinCase{"TenthUnlocksNothing", 10, std::nullopt, std::nullopt, "scene"}),
                         MissionCaseName{});

TEST(LevelMasterHandler, ASecondWinPaysAgain) {
    GameWorld t(2);
    t.Frames(1);
    t.Master().LevelWinFunction();
    t.Master().LevelWinFunction();
    // Each call pays 100 with no check for an earlier win, so two calls from an empty balance give
    // 200.
    EXPECT_EQ(Prefs::GetInt("CurrentCash"), 200);
}

/// The in-mission menu over GameWorld, with two sliders, the pause panel and the camera.
struct MenuGameWorld : GameWorld {
    GameObject& pause = Panel("pauseMenu");
    GameObject& music = SliderObject("music", 0.1f);
    GameObject& sensitivity = SliderObject("sensitivity", 0.1f);
    GameObject& camera = w.Spawn("Main Camera");
    OrbitCamera& orbit = camera.Add<OrbitCamera>();
    GameObject& menuObject = w.Spawn("GameMenuHandler");

    explicit MenuGameWorld(int mission, float sharedMusic = 0, float sharedSensitivity = 0.5f) : GameWorld(mission) {
        // Set after the base constructors, because MissionWorld resets StaticClass and would wipe
        // values stored earlier.
        StaticClass::music = sharedMusic;
        StaticClass::sensitivity = sharedSensitivity;
        camera.SetTag(Camera::MainTag);
        menuObject.Add<AudioSource>();
        menuObject.Add<GameMenuHandler>([&](GameMenuHandler& g) {
            g.pauseMenu = pause;
            g.objectiveScreen = objective;
            g.music = music;
            g.sensitivity = sensitivity;
        });
        // Empty scenes under the two names the menu loads, so a load can finish and the active
        // scene's name can be read.
        for (const char* scene : {"Game", "Menu"}) SceneManager::Register({scene, [](Scene&) {}, {}});
    }
    GameMenuHandler& Menu() { return *menuObject.Get<GameMenuHandler>(); }
};

TEST(GameMenuHandler, SlidersStartFromTheSharedValuesAndSetVolumeAndAimingSpeed) {
    MenuGameWorld t(1, 0.8f, 0.25f);
    t.Frames(1);
    // The slider was built at 0.1, so 0.8 shows that the shared value is copied to the slider at
    // the start and not the other way round.
    EXPECT_FLOAT_EQ(t.music.Get<Slider>()->Value(), 0.8f);
    EXPECT_FLOAT_EQ(t.menuObject.Get<AudioSource>()->Volume(), 0.8f);
    // Aiming speed is four times the sensitivity: 0.25 gives 1, and the slider's full value of 1
    // gives 4 further down.
    EXPECT_FLOAT_EQ(t.orbit.horizontalAimingSpeed, 1);
    EXPECT_FLOAT_EQ(t.orbit.verticalAimingSpeed, 1);
    // After the start the direction turns: the slider is now the source, and the next frame copies
    // it to the shared value and the camera.
    t.sensitivity.Get<Slider>()->SetValue(1);
    t.Frames(1);
    EXPECT_FLOAT_EQ(StaticClass::sensitivity, 1);
    EXPECT_FLOAT_EQ(t.orbit.horizontalAimingSpeed, 4);
}

TEST(GameMenuHandler, ObjectivePauseAndResumeMoveTime) {
    MenuGameWorld t(1);
    t.Frames(1);
    t.objective.SetActive(true);
    t.Menu().OnButton("ObjectiveOK");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(t.Active(t.objective));
    t.Menu().OnButton("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(t.Active(t.pause));
    EXPECT_TRUE(t.host->Called("Move"));
    // Pressed while paused, "Game2" must not start time again; Resume is the button that does.
    t.Menu().OnButton("Game2");
    EXPECT_EQ(Time::Scale(), 0);
    t.Menu().OnButton("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(t.Active(t.pause));
}

struct LeaveCase {
    const char* name;
    int mission;
    const char* button;
    const char* scene;
    int missionAfter;
};
class LeaveMission : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveMission, ResetsTheCarCountAndLoads) {
    MenuGameWorld t(GetParam().mission);
    t.Frames(1);
    // A count other than 0 is planted so that the reset can be seen; without it the next mission
    // would begin with cars already counted.
    StaticClass::carsdestroyed = 3;
    t.Menu().OnButton(GetParam().button);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(StaticClass::carsdestroyed, 0);
    EXPECT_EQ(StaticClass::levelIndex, GetParam().missionAfter);
    // The button only requests the load. The scene changes in the following frame, while time
    // scale, car count and mission number are already settled above.
    t.Frames(1);
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), GetParam().scene);
}

// Next raises the mission from 9 to 10 and reloads "Game", but after 10 it keeps the number and
// goes to "Menu". Restart and MainMenu leave the number as it is.
INSTANTIATE_TEST_SUITE_P(Buttons, LeaveMission,
                         testing::Values(LeaveCase{"NextAfterNine", 9, "Next", "Game", 10},
                                         LeaveCase{"NextAfterTen", 10, "Next", "Menu", 10},
                                         LeaveCase{"Restart", 4, "Restart", "Game", 4},
                                         LeaveCase{"MainMenu", 6, "MainMenu", "Menu", 6}),
                         MissionCaseName{});

}  // namespace
}  // namespace prowl::test
