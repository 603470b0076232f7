// The rampage mode's two scenes: the objects the behaviours and scenarios find by name or tag.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/Content.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/flow/LoadingHandler.h"
#include "game/flow/StaticClass.h"
#include "game/missions/ObjectDestruction.h"
#include "game/missions/PadestrianHandler.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Loads one registered scene into a fresh World and lets the tests look through it for the objects
// that other code reaches by name, tag or child position. Preferences and StaticClass are shared
// by the whole process, so the constructor resets both before the scene is built; otherwise an
// earlier test's state could show up here. Content has to be registered before the switch, which
// asks for the scene by name. Two frames then run before a test looks at anything.
struct SceneWorld {
    explicit SceneWorld(const char* scene) {
        Prefs::Install(nullptr);
        StaticClass::Reset();
        w.Scenes().SetPrepareInline(true);
        RegisterContent();
        EXPECT_TRUE(w.Scenes().SwitchNow(scene));
        w.RunFrames(2);
    }
    // Tries the path first, then scans every object for one whose own name equals the whole
    // string. The scan reaches objects that Find does not return, and with duplicate names the
    // first in AllObjects order wins. Returns null when both fail.
    GameObject* Named(const std::string& path) {
        if (GameObject* o = w.Find(path)) return o;
        for (GameObject* o : w.AllObjects())
            if (o->Name() == path) return o;
        return nullptr;
    }
    /// Root objects that share a name with another active root.
    std::vector<std::string> SharedRootNames() {
        std::map<std::string, int> seen;
        // Inactive roots are left out, so a hidden object may share its name with a visible one.
        for (GameObject* o : w.AllObjects())
            if (!o->Parent() && o->ActiveInHierarchy()) ++seen[o->Name()];
        std::vector<std::string> shared;
        for (const auto& [name, count] : seen)
            if (count > 1) shared.push_back(name);
        return shared;
    }
    World w;
};

TEST(GameScene, HoldsTheMissionsCharactersPanelsAndControls) {
    SceneWorld t("Game");
    for (const char* name : {"lu", "ding", "objectiveScreen", "objectiveStatement", "AttackButton", "jumpButton", "runButton",
                             "Joystick", "Pause", "GameMenuHandler", "Main Camera", "Gate", "RiverFailZone", "River", "SeaNorth"})
        EXPECT_NE(t.Named(name), nullptr) << name;
    for (const char* path : {"pauseMenu/Restart", "pauseMenu/MainMenu", "pauseMenu/Resume", "pauseMenu/music",
                             "pauseMenu/sensitivity", "levelWin/Next", "levelWin/Restart", "levelWin/MainMenu",
                             "levelWin/customs", "gameover/Restart", "gameover/MainMenu"}) {
        // Splits at the first slash: "levelWin/Next" gives the panel "levelWin" and the child
        // "Next". The panel goes through Named so that one missed by Find is still found, and the
        // child is then looked up inside it.
        GameObject* panel = t.Named(std::string(path).substr(0, std::string(path).find('/')));
        ASSERT_NE(panel, nullptr) << path;
        EXPECT_NE(panel->FindChild(std::string(path).substr(std::string(path).find('/') + 1)), nullptr) << path;
    }
    GameObject* levels = t.w.FindWithTag("Levels");
    ASSERT_NE(levels, nullptr);
    // Has to stop the test on a wrong count, as the loop below indexes ten children. Their order
    // counts too: child 0 must be Mission1.
    ASSERT_EQ(levels->ChildCount(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(levels->Child(i).Name(), "Mission" + std::to_string(i + 1));
        EXPECT_EQ(levels->Child(i).ActiveSelf(), i == 0) << "mission 1 is open";
        EXPECT_NE(levels->Child(i).FindChild("StartPoint"), nullptr);
    }
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(t.SharedRootNames().empty()) << t.SharedRootNames().front();
}

TEST(GameScene, TheTownHasItsPeopleCarsTreesBridgeAndGate) {
    SceneWorld t("Game");
    // The same totals of people and cars that the town plan's own test demands, here counted on
    // the spawned objects.
    EXPECT_EQ(t.w.CountWithTag("Pedestrians"), 60u);
    EXPECT_EQ(t.w.CountWithTag("car"), 40u);
    EXPECT_GE(t.w.CountWithTag("tree"), 40u);
    for (GameObject* p : t.w.FindAllWithTag("Pedestrians")) {
        EXPECT_NE(p->Get<PadestrianHandler>(), nullptr);
        // The effect is reached by position, so a new child placed ahead of it would break this
        // check.
        EXPECT_FALSE(p->Child(0).ActiveSelf()) << "the hit effect waits";
    }
    for (GameObject* c : t.w.FindAllWithTag("car")) {
        ASSERT_NE(c->Get<ObjectDestruction>(), nullptr);
        EXPECT_FALSE(c->Get<ObjectDestruction>()->explosion->ActiveSelf());
    }
    GameObject* bridge = t.w.FindWithTag("bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_GE(bridge->ChildCount(), 12u);
    // Every direct child of the bridge needs a Rigidbody of its own. Being kinematic and free of
    // gravity, the pieces stay in place until something changes that.
    for (GameObject* piece : bridge->Children()) {
        Rigidbody* body = piece->Get<Rigidbody>();
        ASSERT_NE(body, nullptr) << piece->Name();
        EXPECT_TRUE(body->isKinematic);
        EXPECT_FALSE(body->useGravity);
    }
    EXPECT_FALSE(t.Named("Gate")->Get<Animator>()->IsEnabled()) << "the gate opens once its animator is switched on";
}

TEST(MissionMenuScene, HoldsThePanelsButtonsAndLockedMissions) {
    SceneWorld t("MissionMenu");
    for (const char* name : {"mainMenu", "exitScreen", "levelScreen", "loading", "settings", "characterScreen",
                             "sensitivitySlider", "musicSlider", "controlGuide", "WatchVideo", "characterPreview",
                             "MenuSceneHandler", "Play", "Settings", "Cross", "Reset", "ControlGuide", "ControlGuideOK",
                             "Exit", "Yes", "No", "Kefu", "EmailUs", "LevelBack", "LevelNext", "NextCharacter",
                             "PreviousCharacter", "Next", "Back", "OnBuy", "lookMai", "lowCoins", "coins",
                             "characterProperties", "meihualu"})
        EXPECT_NE(t.Named(name), nullptr) << name;
    // Read with a fresh preference store, so no volume saved by another test is involved.
    EXPECT_FLOAT_EQ(t.Named("musicSlider")->Get<Slider>()->Value(), 0.8f);
    EXPECT_NE(t.Named("loading")->Get<LoadingHandler>(), nullptr);
    for (int i = 1; i <= 10; ++i) {
        GameObject* button = t.Named("Level" + std::to_string(i));
        ASSERT_NE(button, nullptr);
        ASSERT_GE(button->ChildCount(), 2u);
        // Child 1 is active on a locked mission: off for Level1, on for Level2 to Level10. The
        // count above is asserted first because of this index.
        EXPECT_EQ(button->Child(1).ActiveSelf(), i > 1) << "only mission 1 starts open";
    }
    EXPECT_TRUE(t.SharedRootNames().empty()) << t.SharedRootNames().front();
}

TEST(MissionMenuScene, TheSettingsResetTurnsTheMouseAsTouchBackOn) {
    SceneWorld t("MissionMenu");
    t.Named("settings")->SetActive(true);
    t.Named("UICompatibility_SetCompatibility")->Get<Button>()->Click();
    // Proves that the setting really is off before the reset. Without it the last check could pass
    // although Reset did nothing.
    ASSERT_FALSE(t.w.Service<Input>().Kit().MouseAsTouch());
    t.Named("Reset")->Get<Button>()->Click();
    EXPECT_TRUE(t.w.Service<Input>().Kit().MouseAsTouch());
}

}  // namespace
}  // namespace prowl
