// Minimap: marks placed as the view sees them (ahead is up, right is right), carcasses and
// waters, the hunted kind ringed and pointed to from the edge, and marks hidden once gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFixture.h"
#include "game/player/Minimap.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

/// A 200-unit map reaching 50 m, around the predator at the origin facing +z.
struct MapWorld : WildWorld {
    GameObject& canvas = MakeCanvas(w, "HUD");
    Minimap& map = MakeBox(w, canvas, "Minimap", {0, 0}, {200, 200}).Add<Minimap>([](Minimap& m) { m.range = 50; });

    /// Where the shown marks of a layer ("MapAnimals", "MapCarcasses"...) sit, in map units.
    std::vector<Vec2> Shown(const char* layer) {
        std::vector<Vec2> out;
        GameObject* l = map.Object().FindChild(layer);
        if (!l) return out;
        for (GameObject* mark : l->Children())
            if (mark->LocalScale().x > 0) out.push_back(mark->Get<RectTransform>()->AnchoredPosition());
        return out;
    }
};

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.05f);
    EXPECT_NEAR(got.y, want.y, 0.05f);
}

TEST(Minimap, AheadIsUpAndRightIsRight) {
    MapWorld m;
    m.Animal<Pig>({0, 0, 25});
    m.Animal<Wolf>({10, 0, 0});
    m.Frames(1);
    std::vector<Vec2> dots = m.Shown("MapAnimals");
    ASSERT_EQ(dots.size(), 2u);
    ExpectNear(dots[0], {0, 50});    // the pig: half the range ahead
    ExpectNear(dots[1], {20, 0});    // the wolf: to the right

    m.predator.SetRotation(Quat::AngleAxis(90, Vec3::Up()));   // now facing +x: the wolf is ahead
    m.Frames(1);
    dots = m.Shown("MapAnimals");
    ASSERT_EQ(dots.size(), 2u);
    ExpectNear(dots[0], {-50, 0});
    ExpectNear(dots[1], {0, 20});
}

TEST(Minimap, TurnsWithTheCameraWhenThereIsOne) {
    MapWorld m;
    GameObject& camera = m.w.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    camera.SetRotation(Quat::Euler(20, -90, 0));   // looking down toward −x
    m.Animal<Goat>({-10, 0, 0});
    m.Frames(1);
    ASSERT_EQ(m.Shown("MapAnimals").size(), 1u);
    ExpectNear(m.Shown("MapAnimals")[0], {0, 20});
}

TEST(Minimap, ACarcassIsAnEatMarkAndFarAnimalsAreLeftOff) {
    MapWorld m;
    Bull& bull = m.Animal<Bull>({0, 0, 10});
    m.Animal<Dear>({0, 0, 300});
    bull.Hurted(1000);
    m.Frames(2);
    EXPECT_TRUE(m.Shown("MapAnimals").empty());
    ASSERT_EQ(m.Shown("MapCarcasses").size(), 1u);
    ExpectNear(m.Shown("MapCarcasses")[0], {0, 20});
}

TEST(Minimap, TheHuntedKindIsRingedAndTheNearestOutOfReachPointedTo) {
    MapWorld m;
    m.map.highlight = "bear";
    AnimalHP& bear = m.Animal<AnimalHP>({20, 0, 0});
    m.Frames(1);
    ASSERT_EQ(m.Shown("MapRings").size(), 1u);
    ExpectNear(m.Shown("MapRings")[0], {40, 0});
    EXPECT_TRUE(m.Shown("MapPointers").empty());

    bear.Object().SetPosition({0, 0, -400});
    m.Frames(1);
    EXPECT_TRUE(m.Shown("MapRings").empty());
    ASSERT_EQ(m.Shown("MapPointers").size(), 1u);
    ExpectNear(m.Shown("MapPointers")[0], {0, -90});
}

// A hunted pig right beside the player, a carcass and a water under it: the player's arrow
// is drawn after (over) every mark.
TEST(Minimap, ThePlayerIsDrawnOverEveryMark) {
    MapWorld m;
    m.map.highlight = "pig";
    m.map.waters = {{{0, 0, 0}, 5}};
    m.Animal<Pig>({0.5f, 0, 0.5f});
    m.Animal<Wolf>({-0.5f, 0, 0}).isDie = true;
    m.Frames(1);
    ASSERT_EQ(m.Shown("MapRings").size(), 1u);
    const std::vector<UIDrawItem> list = m.w.Service<UISystem>().DrawList();
    const auto player = std::ranges::find_if(list, [](const UIDrawItem& d) { return d.object->Name() == "MapPlayer"; });
    ASSERT_NE(player, list.end());
    for (auto item = player + 1; item != list.end(); ++item)
        EXPECT_EQ(item->object->Name().rfind("Map", 0), std::string::npos) << item->object->Name() << " over the player";
}

TEST(Minimap, AWaterInReachIsADiscAndOneOutOfReachADropOnTheEdge) {
    MapWorld m;
    m.map.waters = {{{0, 0, 20}, 10}, {{200, 0, 0}, 12}};
    m.Frames(1);
    ASSERT_EQ(m.Shown("MapWaters").size(), 1u);
    ExpectNear(m.Shown("MapWaters")[0], {0, 40});
    ASSERT_EQ(m.Shown("MapDrops").size(), 1u);
    ExpectNear(m.Shown("MapDrops")[0], {90, 0});
}

}  // namespace
}  // namespace prowl::test
