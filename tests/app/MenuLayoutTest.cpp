// The two menus' panels keep their pieces apart at the reference screen: buttons side by side
// never touch, a level or skin card's picture and labels each have a band of their own, and a
// mission's lock hides its whole button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/SceneLayout.h"

namespace prowl::test {
namespace {

/// Pixels between two buttons side by side at 1280 x 720, so each reads as one.
constexpr float ButtonGap = 8;

struct MenuScene : SceneLayout {
    using SceneLayout::SceneLayout;
    /// An object by name, shown or hidden (the world's lookup sees active objects only).
    GameObject& Named(const std::string& name) {
        for (GameObject* o : W().AllObjects())
            if (o->Name() == name) return *o;
        ADD_FAILURE() << "no " << name;
        return *W().AllObjects().front();
    }
};

class MenuButtons : public testing::TestWithParam<const char*> {};

TEST_P(MenuButtons, SideBySideKeepAGap) {
    MenuScene menu(GetParam());
    std::string touching;
    for (GameObject* a : menu.W().AllObjects())
        for (GameObject* b : menu.W().AllObjects()) {
            if (a >= b || a->Parent() != b->Parent() || !a->Get<Button>() || !b->Get<Button>()) continue;
            const ScreenRect ra = menu.Rect(*a), rb = menu.Rect(*b);
            if (Overlap(ra, rb, ButtonGap) && !Inside(ra, rb) && !Inside(rb, ra)) touching += a->Name() + " and " + b->Name() + "\n";
        }
    EXPECT_TRUE(touching.empty()) << touching;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuButtons, testing::Values("Menu", "MissionMenu"),
                         [](const auto& p) { return std::string(p.param); });

TEST(MenuLayout, ACardsPictureAndItsLabelsNeverOverlap) {
    MenuScene menu("Menu");
    std::vector<std::vector<std::string>> cards;
    for (int i = 1; i <= 6; ++i) {
        const std::string card = "lv" + std::to_string(i);
        cards.push_back({card + "Number", card + "Picture", card + "Caption"});
    }
    for (int i = 1; i <= 10; ++i) {
        const std::string card = "buyskin" + std::to_string(i) + "Button";
        cards.push_back({card + "Name", card + "Portrait", card + "Price", card + "Owned"});
    }
    for (const std::vector<std::string>& pieces : cards)
        for (size_t a = 0; a < pieces.size(); ++a)
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                if (pieces[a].ends_with("Price") && pieces[b].ends_with("Owned")) continue;  // one shows at a time
                const ScreenRect first = menu.Rect(menu.Named(pieces[a])), second = menu.Rect(menu.Named(pieces[b]));
                EXPECT_FALSE(Overlap(first, second)) << pieces[a] << " " << pieces[b];
            }
}

TEST(MenuLayout, AMissionsLockHidesItsWholeButton) {
    MenuScene menu("MissionMenu");
    for (int i = 2; i <= 10; ++i) {
        GameObject& button = menu.Named("Level" + std::to_string(i));
        GameObject& lock = button.Child(1);
        EXPECT_TRUE(Inside(menu.Rect(button), menu.Rect(lock))) << button.Name();
        EXPECT_EQ(lock.Get<Image>()->color.a, 1.0f) << button.Name() << ": its number would show through";
    }
}

}  // namespace
}  // namespace prowl::test
