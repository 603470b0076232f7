// Vel_Instance: the first manager wins, a later copy removes itself, and the setting decides
// whether the winner outlives its scene.
#include "game/offers/Vel_Instance.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/offers/Vel_PopManager.h"

namespace prowl::test {
namespace {

struct Scenes {
    World w;
    Scenes() {
        // Two empty scenes are enough. The world enters A at once, so that managers spawned by a
        // test belong to a scene that can be left.
        for (const char* name : {"A", "B"}) SceneManager::Register({name, [](Scene&) {}, {}});
        w.Scenes().SwitchNow("A");
    }
    Vel_PopManager& Manager(const char* name, bool survives) {
        return w.Spawn(name).Add<Vel_PopManager>([&](Vel_PopManager& m) { m.isDontDestroy = survives; });
    }
};

TEST(Vel_Instance, ALaterCopyRemovesItsObject) {
    Scenes t;
    Vel_PopManager& first = t.Manager("First", false);
    // The returned reference is dropped on purpose, since this object is gone after the next
    // frame.
    t.Manager("Second", false);
    t.w.RunFrames(1);
    EXPECT_EQ(Vel_PopManager::Instance(), &first);
    EXPECT_EQ(t.w.Find("Second"), nullptr);
}

TEST(Vel_Instance, ASurvivingInstanceOutlivesItsScene) {
    Scenes t;
    Vel_PopManager& surviving = t.Manager("Surviving", true);
    t.w.Scenes().SwitchNow("B");
    // Comparing addresses shows that it is the same object, not a new one made in B.
    EXPECT_EQ(Vel_PopManager::Instance(), &surviving);
}

TEST(Vel_Instance, AnInstanceThatGoesWithItsSceneIsMadeAgainByTheNext) {
    Scenes t;
    t.Manager("Local", false);
    t.w.Scenes().SwitchNow("B");
    EXPECT_EQ(Vel_PopManager::Instance(), nullptr) << "a destroyed instance counts as absent";
    // Because the old instance counts as absent, this one takes its place instead of removing
    // itself as a later copy.
    Vel_PopManager& next = t.Manager("Next", false);
    EXPECT_EQ(Vel_PopManager::Instance(), &next);
}

}  // namespace
}  // namespace prowl::test
