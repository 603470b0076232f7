// Scene builders give every object its own name: no two objects active together share one,
// apart from the parts of models, which are named by their path inside the model.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

bool IsModelPart(const GameObject& o) {
    for (const GameObject* p = o.Parent(); p; p = p->Parent())
        if (p->Get<Animator>()) return true;
    return false;
}

/// The names two or more active objects carry, each with how many carry it.
std::map<std::string, int> SharedNames(const World& w) {
    std::map<std::string, int> count;
    for (GameObject* o : w.AllObjects())
        if (o->ActiveInHierarchy() && !IsModelPart(*o)) ++count[o->Name()];
    std::erase_if(count, [](const auto& entry) { return entry.second < 2; });
    return count;
}

class SceneNames : public testing::TestWithParam<const char*> {};

TEST_P(SceneNames, AreUniqueAmongActiveObjects) {
    Prefs::Install(std::make_unique<MemoryPreferences>());
    World w;
    RegisterContent();
    w.Scenes().SetPrepareInline(true);
    ASSERT_TRUE(w.Scenes().SwitchNow(GetParam()));
    // The state a player meets: after the first frames, with every panel as the scene leaves it.
    w.RunFrames(2);
    for (const auto& [name, objects] : SharedNames(w)) ADD_FAILURE() << objects << " active objects are named " << name;
}

// Scenes built since the naming rule; later scenes join the list.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneNames, testing::Values("Menu", "Boot", "FirstLoad", "Loading", "LoadLvMode", "Effects"));

TEST(SceneNames, TheCheckSeesTwoActiveObjectsOfOneName) {
    World w;
    w.Spawn("CloseBtn");
    GameObject& hidden = w.Spawn("CloseBtn");
    hidden.SetActive(false);
    EXPECT_TRUE(SharedNames(w).empty()) << "an inactive object does not clash";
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
