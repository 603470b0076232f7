// The skin shop: buying with exact gold, wearing owned skins, the marker, keys that are not
// "true", the shortage panel with its late close button, the short notice under "lackPos".
#include <gtest/gtest.h>

#include "game/CaseName.h"
#include "game/modes/MenuFixture.h"

namespace prowl::test {
namespace {

// Nothing is stored, yet skin 3 looks owned and carries the marker, so it is the shop's built-in
// default. The other nine must show neither.
TEST(SkinsManager, AFreshInstallOwnsAndWearsSkinThreeOnly) {
    ShopWorld t;
    t.OpenShop();
    EXPECT_EQ(t.Marked(), std::vector<int>{3});
    for (int n = 1; n <= SkinKeys::Count; ++n) EXPECT_EQ(t.LooksOwned(n), n == 3) << "skin " << n;
    EXPECT_EQ(SkinsManager::instacne.Get(), t.shop);
    EXPECT_TRUE(t.log->Contains("btNamebuyskin10Button"));
}

// Skin 1 costs 150, the whole balance. The second run of the same press finds the skin owned and
// only wears it, so nothing more is taken; with 500 gold a later press leaves all 500.
TEST(SkinsManager, ExactGoldBuysAndWearsASkinAndASecondPressChargesNothing) {
    ShopWorld t;
    Prefs::SetInt("GameCredits", 150);
    t.OpenShop();
    // The button is both a field and found by its name: one press runs BuySkin twice.
    t.Press(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    EXPECT_EQ(Prefs::GetString("hasBuySkin1"), "true");
    EXPECT_EQ(Prefs::GetString("NowSkin"), "s1");
    EXPECT_EQ(t.balance.text, "0");
    EXPECT_TRUE(t.LooksOwned(1));
    EXPECT_EQ(t.Marked(), std::vector<int>{1});
    // Owning a skin swaps the pressed sprite as well as the normal one.
    EXPECT_EQ(t.SkinButton(1).Get<Button>()->spriteState.pressedSprite, t.ownedPressed);
    Prefs::SetInt("GameCredits", 500);
    t.Press(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 500);
    EXPECT_FALSE(t.msgPanel.ActiveSelf());
}

// Ownership and wearing are stored apart: s4 is marked without an owned flag, and pressing owned
// skin 7 moves the marker while the 3 gold stays.
TEST(SkinsManager, PressingAnOwnedSkinOnlyWearsIt) {
    ShopWorld t;
    Prefs::SetString("hasBuySkin7", "true");
    Prefs::SetString("NowSkin", "s4");
    Prefs::SetInt("GameCredits", 3);
    t.OpenShop();
    EXPECT_EQ(t.Marked(), std::vector<int>{4}) << "the worn skin is marked even when it is not owned";
    t.Press(7);
    EXPECT_EQ(Prefs::GetString("NowSkin"), "s7");
    EXPECT_EQ(t.Marked(), std::vector<int>{7});
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 3);
    // Skin 3 can be worn without its flag ever being stored by the test, again at no cost.
    t.Press(3);
    EXPECT_EQ(Prefs::GetString("NowSkin"), "s3");
    EXPECT_TRUE(t.log->Contains("111"));
}

// A stored flag text that is close to true but not equal to it.
struct KeyCase {
    const char* name;
    const char* stored;
};
class NotOwnedKey : public testing::TestWithParam<KeyCase> {};

// Only the exact text true means owned, so the press buys the skin for 180, taking 200 down to 20,
// and overwrites the odd value.
TEST_P(NotOwnedKey, IsBoughtAgainAndShownAsNotOwned) {
    ShopWorld t;
    Prefs::SetString("hasBuySkin2", GetParam().stored);
    Prefs::SetInt("GameCredits", 200);
    t.OpenShop();
    EXPECT_FALSE(t.LooksOwned(2));
    t.Press(2);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 20);
    EXPECT_EQ(Prefs::GetString("hasBuySkin2"), "true");
    EXPECT_TRUE(t.log->Contains("buyskin2Button"));
}
INSTANTIATE_TEST_SUITE_P(Keys, NotOwnedKey,
                         testing::Values(KeyCase{"Capital", "True"}, KeyCase{"One", "1"}, KeyCase{"Blank", " true"},
                                         KeyCase{"Empty", ""}),
                         CaseName{});

// One gold short of the 300 that skin 4 costs. The refused press must leave the gold, the owned
// flag and the worn skin as they were.
TEST(SkinsManager, TooLittleGoldOpensThePanelAndItsCloseButtonComesTwoSecondsLater) {
    ShopWorld t;
    Prefs::SetInt("GameCredits", 299);
    t.OpenShop();
    t.Press(4);
    EXPECT_TRUE(t.msgPanel.ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 299);
    EXPECT_NE(Prefs::GetString("hasBuySkin4"), "true");
    // Empty because opening the shop does not write the default skin into the preferences.
    EXPECT_EQ(Prefs::GetString("NowSkin"), "");
    t.Seconds(1.9f);
    EXPECT_FALSE(t.closeBtn.ActiveSelf());
    // Brings the wait to about 2.05 seconds, just past the moment when the close button appears.
    t.Seconds(0.15f);
    EXPECT_TRUE(t.closeBtn.ActiveSelf());

    // Closed without gold gained: the tip on where gold comes from shows, and hides itself.
    t.closeBtn.Get<Button>()->Click();
    EXPECT_FALSE(t.msgPanel.ActiveSelf());
    EXPECT_FALSE(t.closeBtn.ActiveSelf());
    EXPECT_TRUE(t.tip.ActiveSelf());
    // The tip has its own two second timer, which started when it was shown.
    t.Seconds(2.05f);
    EXPECT_FALSE(t.tip.ActiveSelf());
}

// The balance is 0, so the press is a shortage; the child under the anchor is the only thing that
// keeps the panel from opening.
TEST(SkinsManager, ANoticeUnderTheAnchorKeepsThePanelShut) {
    ShopWorld t;
    t.OpenShop();
    t.w.Spawn("SomeNotice", &t.lackPos);
    t.Press(10);
    EXPECT_FALSE(t.msgPanel.ActiveSelf());
}

// A shortage press while the panel is up leaves a short notice under the anchor, which keeps
// further presses quiet until it is gone a second later; it never stays parked there.
TEST(SkinsManager, AShortagePressWhileThePanelIsUpLeavesAShortNotice) {
    ShopWorld t;
    t.OpenShop();
    t.Press(5);
    ASSERT_TRUE(t.msgPanel.ActiveSelf());
    EXPECT_EQ(t.lackPos.ChildCount(), 0u) << "the press that opens the panel leaves no notice";
    t.Press(6);
    EXPECT_EQ(t.lackPos.ChildCount(), 1u);
    t.Press(6);
    EXPECT_EQ(t.lackPos.ChildCount(), 1u);
    // The notice lives one second, so the anchor is empty again and the next shortage press can
    // leave a new one.
    t.Seconds(1.05f);
    EXPECT_EQ(t.lackPos.ChildCount(), 0u);
    t.Press(6);
    EXPECT_EQ(t.lackPos.ChildCount(), 1u);
}

// The wait lets the close button appear first, so the test can see it hidden along with the panel.
// The tip stays away because gold was gained.
TEST(SkinsManager, AWatchedVideoPays200AndClosesThePanel) {
    ShopWorld t;
    t.OpenShop();
    t.Press(9);
    t.Seconds(2.1f);
    t.shop->GetVideoSucces();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 200);
    EXPECT_FALSE(t.msgPanel.ActiveSelf());
    EXPECT_FALSE(t.closeBtn.ActiveSelf());
    EXPECT_FALSE(t.tip.ActiveSelf());
}

// The shop rereads the preferences while it runs, so one frame is enough to show skin 8 as owned
// and worn.
TEST(SkinsManager, SkinsGrantedElsewhereShowWithoutAReloadAndOtherNamesOnlyLog) {
    ShopWorld t;
    t.OpenShop();
    Prefs::SetString("hasBuySkin8", "true");
    Prefs::SetString("NowSkin", "s8");
    t.Frames(1);
    EXPECT_TRUE(t.LooksOwned(8));
    EXPECT_EQ(t.Marked(), std::vector<int>{8});
    Prefs::SetString("NowSkin", "s11");
    t.Frames(1);
    EXPECT_EQ(t.Marked(), std::vector<int>{8}) << "a value naming no skin leaves the markers";
    // BuySkin goes by the object's name. Number 11 is outside the ten skins, so the call logs and
    // leaves NowSkin unchanged.
    t.shop->BuySkin(t.w.Spawn("buyskin11Button"));
    EXPECT_TRUE(t.log->Contains("none"));
    EXPECT_EQ(Prefs::GetString("NowSkin"), "s11");
}

}  // namespace
}  // namespace prowl::test
