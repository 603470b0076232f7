// Scene builders give every object its own name: no two objects active together share one,
// apart from the parts of models, which are named by their path inside the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/flow/StaticClass.h"
#include "game/wildlife/Animal.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

bool IsModelPart(const GameObject& o) {
    for (const GameObject* p = o.Parent(); p; p = p->Parent())
        if (p->Get<Animator>()) return true;
    return false;
}

bool IsUnder(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

/// The names two or more active objects carry, each with how many carry it; everything under
/// one of `shown` counts as active too, hidden or not.
std::map<std::string, int> SharedNames(const World& w, const std::vector<const GameObject*>& shown = {}) {
    std::map<std::string, int> count;
    for (GameObject* o : w.AllObjects()) {
        const bool counted =
            o->ActiveInHierarchy() || std::ranges::any_of(shown, [&](const GameObject* root) { return IsUnder(*o, *root); });
        if (counted && !IsModelPart(*o)) ++count[o->Name()];
    }
    std::erase_if(count, [](const auto& entry) { return entry.second < 2; });
    return count;
}

/// A world with `scene` open as a player meets it: after the first frames, with every panel as
/// the scene leaves it.
struct OpenScene {
    explicit OpenScene(const char* scene) {
        Prefs::Install(std::make_unique<MemoryPreferences>());
        StaticClass::Reset();
        RegisterContent();
        w.Scenes().SetPrepareInline(true);
        EXPECT_TRUE(w.Scenes().SwitchNow(scene));
        w.RunFrames(2);
    }
    /// The object of that name, active or not.
    const GameObject& Named(std::string_view name) const {
        for (GameObject* o : w.AllObjects())
            if (o->Name() == name) return *o;
        ADD_FAILURE() << "no object named " << name;
        return *w.AllObjects().front();
    }
    World w;
};

void ExpectUnique(const std::map<std::string, int>& shared, const std::string& when) {
    for (const auto& [name, objects] : shared) ADD_FAILURE() << objects << " active objects are named " << name << when;
}

class SceneNames : public testing::TestWithParam<const char*> {};

TEST_P(SceneNames, AreUniqueAmongActiveObjects) {
    OpenScene t(GetParam());
    ExpectUnique(SharedNames(t.w), "");
}

// Scenes built since the naming rule; later scenes join the list.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneNames,
                         testing::Values("Menu", "Boot", "FirstLoad", "Loading", "LoadLvMode", "Effects", "Game", "MissionMenu", "GameScene", "LevelMode", "PlayerTest", "Showcase"));

// Each panel of the mission menu with all it may show: the locks, the offer, the video button.
TEST(SceneNames, StayUniqueWithEachPanelOfTheMissionMenuShown) {
    OpenScene t("MissionMenu");
    for (const char* panel : {"mainMenu", "settings", "controlGuide", "exitScreen", "characterScreen", "levelScreen", "loading"})
        ExpectUnique(SharedNames(t.w, {&t.Named(panel)}), std::string(" with ") + panel + " shown");
}

// Each mission over the town, with everything of its root (its props and buttons show as it is
// played), every car's and person's effect, and each panel of the town in turn.
TEST(SceneNames, StayUniqueInTheTownWithEachMissionAndPanelShown) {
    OpenScene t("Game");
    GameObject* levels = t.w.FindWithTag("Levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->ChildCount(), 10u);
    std::vector<const GameObject*> effects;
    for (const char* tag : {"car", "Pedestrians"})
        for (const GameObject* o : t.w.FindAllWithTag(tag)) effects.push_back(o);
    for (GameObject* mission : levels->Children()) {
        // One mission open, the others hidden, as the master leaves them.
        for (GameObject* other : levels->Children()) other->SetActive(other == mission);
        for (const char* panel : {"objectiveScreen", "pauseMenu", "levelWin", "gameover"}) {
            std::vector<const GameObject*> shown = effects;
            shown.push_back(mission);
            shown.push_back(&t.Named(panel));
            ExpectUnique(SharedNames(t.w, shown), " with " + mission->Name() + " and " + panel + " shown");
        }
    }
}

// The wild scenes hide the death panel, the need warnings and the drink button until play
// shows them: counted with everything they hold, shown or not.
TEST(SceneNames, StayUniqueInTheWildScenesWithEveryPanelShown) {
    for (const char* scene : {"GameScene", "LevelMode", "PlayerTest", "Showcase"}) {
        OpenScene t(scene);
        std::vector<const GameObject*> roots;
        for (const GameObject* o : t.w.AllObjects())
            if (!o->Parent()) roots.push_back(o);
        ExpectUnique(SharedNames(t.w, roots), std::string(" in ") + scene + " with everything shown");
    }
}

// Animals die and the spawner makes new ones all through a run: each copy is numbered anew.
TEST(SceneNames, StayUniqueAsTheSpawnerReplacesTheDead) {
    const char* kinds[] = {"bear", "pig", "wolf", "goat", "bull", "dear"};
    OpenScene t("GameScene");
    t.w.RunFrames(30);
    for (int round = 1; round <= 3; ++round) {
        for (const char* kind : kinds)
            for (GameObject* o : t.w.FindAllWithTag(kind)) o->Get<Animal>()->Hurted(1e6f);
        t.w.RunFrames(2);
        // The carcasses eaten and gone, the spawner stocks every kind again.
        for (const char* kind : kinds)
            for (GameObject* o : t.w.FindAllWithTag(kind)) {
                EXPECT_TRUE(o->Get<Animal>()->isDie) << o->Name();
                t.w.Destroy(*o);
            }
        t.w.RunFrames(60);
        ExpectUnique(SharedNames(t.w), " after " + std::to_string(round) + " rounds of kills");
    }
    std::vector<std::string> wolves, bears;
    for (const GameObject* o : t.w.FindAllWithTag("wolf")) wolves.push_back(o->Name());
    for (const GameObject* o : t.w.FindAllWithTag("bear")) bears.push_back(o->Name());
    std::ranges::sort(wolves);
    std::ranges::sort(bears);
    EXPECT_EQ(wolves, (std::vector<std::string>{"wolf10", "wolf11", "wolf12"})) << "three of each kind stock every round";
    EXPECT_EQ(bears, (std::vector<std::string>{"bear7", "bear8"}));
}

TEST(SceneNames, TheCheckSeesTwoActiveObjectsOfOneName) {
    World w;
    w.Spawn("CloseBtn");
    GameObject& hidden = w.Spawn("CloseBtn");
    hidden.SetActive(false);
    EXPECT_TRUE(SharedNames(w).empty()) << "an inactive object does not clash";
    EXPECT_EQ(SharedNames(w, {&hidden}), (std::map<std::string, int>{{"CloseBtn", 2}})) << "unless it is shown";
    hidden.SetActive(true);
    EXPECT_EQ(SharedNames(w), (std::map<std::string, int>{{"CloseBtn", 2}}));
    GameObject& model = w.Spawn("Model");
    model.Add<Animator>();
    w.Spawn("Body", &model);
    w.Spawn("Body", &w.Spawn("Model2")).Parent()->Add<Animator>();
    EXPECT_EQ(SharedNames(w).count("Body"), 0u) << "model parts are named by their path";
}

}  // namespace
}  // namespace prowl
