// The HUD's pieces keep clear of one another at the reference screen: the need tags and the
// level's goal, the task card and its labels, the map and the buttons around it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Template.h"
#include "support/SceneLayout.h"

namespace prowl::test {
namespace {

struct Hud : SceneLayout {
    explicit Hud(const char* scene) : SceneLayout(scene) {}
    using SceneLayout::Rect;
    /// By name anywhere below the HUD or in the scene, shown or not (the need tags hide while full).
    ScreenRect Rect(const char* name) {
        GameObject* hudRoot = W().Find("PlayerHud");
        GameObject* o = hudRoot ? hudRoot->FindInDescendants(name) : nullptr;
        if (!o) o = W().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? Rect(*o) : ScreenRect{};
    }
};

TEST(HudLayout, TheNeedTagsLeaveTheLevelGoalClear) {
    Hud hud("LevelMode");
    for (const char* tag : {"hugNotice", "thrstyNotice"}) EXPECT_FALSE(Overlap(hud.Rect(tag), hud.Rect("taskNotice"))) << tag;
}

TEST(HudLayout, TheMapAndItsLegendLeaveTheButtonsClear) {
    Hud hud("GameScene");
    for (const char* button : {"PauseBt", "SoundBt", "jumpButton", "creepButton"})
        for (const char* map : {"Minimap", "MapLegend"}) EXPECT_FALSE(Overlap(hud.Rect(map), hud.Rect(button))) << map << " " << button;
}

TEST(HudLayout, EveryTaskCardHoldsItsLabels) {
    Hud hud("GameScene");
    GameObject* anchor = hud.W().Find("sonPos");
    ASSERT_NE(anchor, nullptr);
    for (int n = 1; n <= 7; ++n) {
        GameObject& card = hud.W().Instantiate(*Templates::Load("task" + std::to_string(n)), {}, Quat::Identity(), anchor);
        const ScreenRect box = hud.Rect(card);
        GameObject& progress = card.Child(0).Child(0);
        EXPECT_TRUE(Inside(hud.Rect(progress), box)) << "task" << n << " progress";
        EXPECT_TRUE(Inside(hud.Rect(progress.Child(0)), box)) << "task" << n << " timer";
        hud.W().Destroy(card);
    }
}

}  // namespace
}  // namespace prowl::test
