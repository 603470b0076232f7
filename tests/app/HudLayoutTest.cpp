// The HUD's pieces keep clear of one another at the reference screen: the need tags and the
// level's goal, the task card and its labels, the map and the buttons around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "platform/MemoryPreferences.h"

namespace prowl {
namespace {

struct Hud {
    GameSession session;
    explicit Hud(const char* scene) : session(Parts()) {
        EXPECT_TRUE(session.Start(scene));
        session.Tick(1.0f / 60);
    }
    static SessionParts Parts() {
        SessionParts parts;
        parts.prepareInline = true;
        parts.prefs = std::make_unique<MemoryPreferences>();
        parts.prefs->SetString("LevelName", "kbear");
        return parts;
    }
    World& W() { return session.GetWorld(); }
    ScreenRect Rect(const GameObject& o) {
        auto rect = W().Service<UISystem>().ScreenRectOf(o);
        EXPECT_TRUE(rect.has_value()) << o.Name();
        return rect.value_or(ScreenRect{});
    }
    /// By name anywhere below the HUD or in the scene, shown or not (the need tags hide while full).
    ScreenRect Rect(const char* name) {
        GameObject* hudRoot = W().Find("PlayerHud");
        GameObject* o = hudRoot ? hudRoot->FindInDescendants(name) : nullptr;
        if (!o) o = W().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? Rect(*o) : ScreenRect{};
    }
};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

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
}  // namespace prowl
