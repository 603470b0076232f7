// The main menu: upgrade prices, buying with exact gold, the shortage panel, packs, the level
// buttons, the panels, the strip's range, the host's shop switch and the host requests.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/CaseName.h"
#include "game/host/HostFixture.h"
#include "game/host/OrvaPay.h"
#include "game/modes/MenuFixture.h"

namespace prowl::test {
namespace {

// One row of the price table: the current level and the gold that the next level costs.
struct PriceCase {
    const char* name;
    int level;
    int price;
};
class UpgradePrice : public testing::TestWithParam<PriceCase> {};

// The division truncates before the multiplication: 28 at level 3, 82 at level 9.
TEST_P(UpgradePrice, FollowsTheTable) { EXPECT_EQ(Menu::UpgradePrice(GetParam().level), GetParam().price); }
// The rows fit 10 + level * (5 + level / 3) in whole numbers: level 3 gives 10 + 3 * 6 = 28, level
// 9 gives 10 + 9 * 8 = 82. The step in price is larger at each multiple of three. At level 1000000
// the result is beyond int, so the price holds at 2147483647.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradePrice,
                         testing::Values(PriceCase{"L0", 0, 10}, PriceCase{"L1", 1, 15}, PriceCase{"L2", 2, 20},
                                         PriceCase{"L3", 3, 28}, PriceCase{"L4", 4, 34}, PriceCase{"L5", 5, 40},
                                         PriceCase{"L6", 6, 52}, PriceCase{"L7", 7, 59}, PriceCase{"L8", 8, 66},
                                         PriceCase{"L9", 9, 82}, PriceCase{"L10", 10, 90}, PriceCase{"L12", 12, 118},
                                         PriceCase{"L15", 15, 160}, PriceCase{"Huge", 1000000, 2147483647}),
                         CaseName{});

// The fixture leaves the mode choice, level list, shop and upgrade panels visible, so their hidden
// state here is the menu's doing. The level list is hidden by deactivation, the other three by
// scale 0.
TEST(Menu, AFreshInstallShowsLevelZeroAtTenGoldAndHidesEveryPanel) {
    MenuWorld t;
    t.OpenMenu();
    for (Text* label : t.levelLabels) EXPECT_EQ(label->text, "LV.0");
    for (Text* label : t.priceLabels) EXPECT_EQ(label->text, "10");
    for (Text* label : t.goldLabels) EXPECT_EQ(label->text, "0");
    EXPECT_EQ(MenuWorld::Scale(t.modeChoice.Object()), 0);
    EXPECT_FALSE(t.levelList.Object().ActiveSelf());
    EXPECT_EQ(MenuWorld::Scale(t.shopPanel), 0);
    EXPECT_EQ(MenuWorld::Scale(t.upgrades), 0);
    EXPECT_FALSE(t.goldShop.ActiveSelf()) << "the gold shop keeps the activation the scene gave it";
}

// The price at level 3 is 28, so the balance equals it exactly and the comparison must let
// equality through. The next price is 10 + 4 * 6 = 34.
TEST(Menu, ExactGoldBuysALevelAndLeavesNothing) {
    MenuWorld t;
    Prefs::SetInt("GameCredits", 28);
    Prefs::SetInt("PlayerThirstyLv", 3);
    Menu& menu = t.OpenMenu();
    menu.UpThirsty();
    // The frame gives the menu a chance to redraw its labels before they are compared.
    t.Frames(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    EXPECT_EQ(Prefs::GetInt("PlayerThirstyLv"), 4);
    EXPECT_EQ(t.levelLabels[1]->text, "LV.4");
    EXPECT_EQ(t.priceLabels[1]->text, "34");
    EXPECT_FALSE(t.msgPanel.ActiveSelf());
    // The others are left alone.
    EXPECT_EQ(Prefs::GetInt("PlayerHpLv"), 0);
    EXPECT_EQ(t.levelLabels[0]->text, "LV.0");
}

// With 9 gold every first upgrade, at 10, is out of reach. A child under lackPos silences the
// first press, and the press after its removal opens the panel with gold and level untouched.
TEST(Menu, TooLittleGoldOpensTheShopsShortagePanelUnlessANoticeIsUnderTheAnchor) {
    MenuWorld t;
    Prefs::SetInt("GameCredits", 9);
    Menu& menu = t.OpenMenu();
    t.w.Spawn("Notice", &t.lackPos);
    menu.UpHp();
    EXPECT_FALSE(t.msgPanel.ActiveSelf());
    t.w.Destroy(t.lackPos.Child(0));
    // Gives the destroyed notice a frame to leave the anchor, since the next press depends on the
    // anchor being empty.
    t.Frames(1);
    menu.UpEp();
    EXPECT_TRUE(t.msgPanel.ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 9);
    EXPECT_EQ(Prefs::GetInt("PlayerEpLv"), 0);
    // The panel's close button follows about two seconds after the panel, just as when the skin
    // shop opens it.
    t.Seconds(2.05f);
    EXPECT_TRUE(t.closeBtn.ActiveSelf());
}

// Two presses in the same frame both count: 200 gold and two separate notices. The other packs
// bring the gold to 900 and the FuHuoBi count from 1 to 3.
TEST(Menu, EachPackPressGrantsItAndMakesANoticeThatGoes) {
    MenuWorld t;
    Prefs::SetInt("FuHuoBi", 1);
    Menu& menu = t.OpenMenu();
    menu.SixYuan();
    menu.SixYuan();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 200);
    EXPECT_EQ(t.BuyOkNotices(), 2);
    menu.TenYuan();
    menu.TwentyYuan();
    menu.FuHuoBi();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 900);
    EXPECT_EQ(Prefs::GetInt("FuHuoBi"), 3);
    t.Frames(1);
    EXPECT_EQ(t.goldLabels[2]->text, "900");
    // The notices remove themselves within this time; the count leaves out objects that are
    // already being destroyed.
    t.Seconds(1.6f);
    EXPECT_EQ(t.BuyOkNotices(), 0);
    // Gold holds at the top of its range instead of wrapping round.
    Prefs::SetInt("GameCredits", 2147483600);
    menu.TwentyYuan();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 2147483647);
}

// The registered scene function copies LevelName at the moment the scene is built, which proves
// the value was stored before loading and not merely by the end of the test.
TEST(Menu, ALevelButtonStoresItsValueBeforeTheLevelLoaderStarts) {
    MenuWorld t;
    std::string storedWhenLoading;
    SceneManager::Register({"LoadLvMode", [&](Scene&) { storedWhenLoading = Prefs::GetString("LevelName"); }, {}});
    t.OpenMenu();
    // Index 3 is button lv4. The click stores the value at once, while the scene change is only
    // checked after the next frame.
    t.levels[3]->Click();
    EXPECT_EQ(Prefs::GetString("LevelName"), "kbull");
    t.Frames(1);
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), "LoadLvMode");
    EXPECT_EQ(storedWhenLoading, "kbull");
}

// Clicks act at once, so no frames run between the steps. The mode choice, upgrades and shop
// switch by scale; the level list and gold shop switch by activation, and the checks must read the
// matching property.
TEST(Menu, ThePanelsOpenAndCloseByScaleOrActivation) {
    MenuWorld t;
    Menu& menu = t.OpenMenu();
    menu.StartGame();
    EXPECT_EQ(MenuWorld::Scale(t.modeChoice.Object()), 1);
    t.levelMode.Click();
    EXPECT_TRUE(t.levelList.Object().ActiveSelf());
    t.closeList.Click();
    EXPECT_FALSE(t.levelList.Object().ActiveSelf());
    t.closeChoice.Click();
    EXPECT_EQ(MenuWorld::Scale(t.modeChoice.Object()), 0);

    menu.PropertyRise();
    EXPECT_EQ(MenuWorld::Scale(t.upgrades), 1);
    // This one button does three things: it closes the upgrades, opens the shop and activates the
    // gold shop.
    t.upgradeToShop.Click();
    EXPECT_EQ(MenuWorld::Scale(t.upgrades), 0);
    EXPECT_EQ(MenuWorld::Scale(t.shopPanel), 1);
    EXPECT_TRUE(t.goldShop.ActiveSelf());
    t.closeGold.Click();
    EXPECT_FALSE(t.goldShop.ActiveSelf());
    t.openGold.Click();
    EXPECT_TRUE(t.goldShop.ActiveSelf());
    menu.CloseShop();
    EXPECT_EQ(MenuWorld::Scale(t.shopPanel), 0);
    // Closes the upgrades before OnShop, so the shop is seen to open by the direct route as well.
    menu.CloseLvUop();
    menu.OnShop();
    EXPECT_EQ(MenuWorld::Scale(t.shopPanel), 1);
}

// A start position and the inclusive bounds for the end. Equal bounds mean the strip must not move
// at all.
struct StripCase {
    const char* name;
    float from;
    float low, high;  // where it is after four seconds
};
class StripRange : public testing::TestWithParam<StripCase> {};

// Past either end the strip glides back; it stops gliding once inside, just short of 0.
TEST_P(StripRange, GlidesBackFromPastEitherEnd) {
    MenuWorld t;
    t.OpenMenu();
    // Set after the menu's first frame, so only the gliding of later frames moves the strip.
    t.strip.Object().SetLocalPosition({GetParam().from, 0, 0});
    t.Seconds(4);
    const float x = t.strip.Object().LocalPosition().x;
    EXPECT_GE(x, GetParam().low);
    EXPECT_LE(x, GetParam().high);
}
// From 300 the strip stops between 9 and 10, and from -3000 it comes back up to about -2542.
// Exactly -2542 counts as inside and stays put.
INSTANTIATE_TEST_SUITE_P(Positions, StripRange,
                         testing::Values(StripCase{"PastTheStart", 300, 9, 10}, StripCase{"PastTheEnd", -3000, -2542.5f, -2542},
                                         StripCase{"Inside", -1200, -1200, -1200}, StripCase{"AtTheEnd", -2542, -2542, -2542}),
                         CaseName{});

// The host's text and the scale that the gold shop's openers should have because of it.
struct ShopSwitchCase {
    const char* name;
    const char* isShowShop;
    float shown;
};
class ShopSwitch : public testing::TestWithParam<ShopSwitchCase> {};

// The host is installed before the world, and the bridge has its value before the menu exists,
// because the openers are checked straight after the menu's first frame.
TEST_P(ShopSwitch, ShowsOrHidesTheGoldShopOpeners) {
    ScriptedHostInstalled installed;
    MenuWorld t;
    OrvaPay& bridge = t.w.Spawn("OrvaPay").Add<OrvaPay>();
    bridge.isShowShop = GetParam().isShowShop;
    t.OpenMenu();
    EXPECT_EQ(MenuWorld::Scale(t.openGold.Object()), GetParam().shown);
    EXPECT_EQ(MenuWorld::Scale(t.upgradeToShop.Object()), GetParam().shown);
    t.menu->OnShop();
    EXPECT_EQ(MenuWorld::Scale(t.shopPanel), 1) << "the shop itself opens either way";
}
// Only the exact text 0 hides the openers. An empty value or one with a leading space leaves them
// shown.
INSTANTIATE_TEST_SUITE_P(Switch, ShopSwitch,
                         testing::Values(ShopSwitchCase{"Off", "0", 0}, ShopSwitchCase{"On", "1", 1},
                                         ShopSwitchCase{"Empty", "", 1}, ShopSwitchCase{"Spaced", " 0", 1}),
                         CaseName{});

// No OrvaPay object is spawned here, so a missing bridge must count as shop allowed, and ExitGame
// must cope with having nobody to ask.
TEST(Menu, WithoutABridgeTheShopIsOfferedAndLeavingOnlyLogs) {
    MenuWorld t;
    t.OpenMenu();
    EXPECT_EQ(MenuWorld::Scale(t.openGold.Object()), 1);
    t.menu->ExitGame();
    EXPECT_TRUE(t.log->Contains("Menu no host bridge to ask to end the game"));
}

// The notice request is made by the first frame alone, while the exit request must wait for
// ExitGame.
TEST(Menu, AsksTheHostForANoticeOnItsFirstFrameAndToEndTheGameOnExit) {
    ScriptedHostInstalled installed;
    MenuWorld t;
    t.w.Spawn("OrvaPay").Add<OrvaPay>();
    t.OpenMenu();
    EXPECT_TRUE(installed.host->Called("qorToJava_msg", "100"));
    EXPECT_FALSE(installed.host->Called("qorToJava_exit"));
    t.menu->ExitGame();
    EXPECT_TRUE(installed.host->Called("qorToJava_exit"));
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), "") << "the game does not end itself";
}

// The click only asks for the scene; the frame after it makes the change visible.
TEST(Menu, FreeRoamLoadsItsLoadingScreen) {
    MenuWorld t;
    SceneManager::Register({"Loading", [](Scene& s) { s.Spawn("LoadingThing"); }, {}});
    t.OpenMenu();
    t.freeMode.Click();
    t.Frames(1);
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), "Loading");
}

}  // namespace
}  // namespace prowl::test
