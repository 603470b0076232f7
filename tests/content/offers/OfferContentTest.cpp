// The gift notices as the game makes them: each gift taken by a player's taps, dismissed into
// its icon and reopened, unique names with everything up, and managers that outlive a scene.
#include "content/offers/OfferContent.h"
#include "content/offers/NoticeIconPlace.h"

#include <set>

#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/CaseName.h"
#include "game/offers/BuyOkCard.h"
#include "game/offers/OffersFixture.h"
#include "game/offers/Vel_Manager.h"
#include "game/offers/Vel_PopManager.h"

namespace prowl::test {
namespace {

/// Taps as a player: at an element's centre, only when a tap there lands on it. The world's
/// scene shows the notice icons as the game's scenes do.
struct TapWorld : NoticeWorld {
    TapWorld() { w.Spawn("NoticeIconPlace").Add<NoticeIconPlace>(); }
    bool Tap(const std::string& name) {
        GameObject* o = w.Find(name);
        UISystem& ui = w.Service<UISystem>();
        if (!o || !ui.IsHittable(o)) return false;
        ui.Tap(*ui.ScreenCenterOf(*o));
        w.RunFrames(1, Frame);
        return true;
    }
    bool TapAll(const std::vector<std::string>& names) {
        for (const std::string& n : names)
            if (!Tap(n)) return false;
        return true;
    }
    /// The panel of `type`, as its icon reopens it: past the day's cap, which these tests of
    /// the panels themselves do not exercise.
    void Show(int type) {
        ASSERT_TRUE(Notices().ShowNotice(type, true));
        w.RunFrames(1, Frame);
    }
};

struct GiftCase {
    const char* name;
    int type;
    std::vector<std::string> taps;
    const char* key;
    const char* value;   // the text stored, or the number
};

class TakenGift : public testing::TestWithParam<GiftCase> {};

TEST_P(TakenGift, LandsInTheStoreOnce) {
    const GiftCase& c = GetParam();
    TapWorld t;
    t.Show(c.type);
    ASSERT_TRUE(t.TapAll(c.taps));
    const std::string stored = Prefs::HasKey(c.key) && Prefs::GetString(c.key).empty()
                                   ? std::to_string(Prefs::GetInt(c.key))
                                   : Prefs::GetString(c.key);
    EXPECT_EQ(stored, c.value);
    EXPECT_TRUE(t.Panels().empty());
    EXPECT_TRUE(t.Icons().empty());
    EXPECT_EQ(t.w.FindAllOfType<BuyOkCard>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Gifts, TakenGift,
    testing::Values(GiftCase{"SpecialOffer", 0, {"NoticeTeHui_btnBuy"}, "GameCredits", "700"},
                    GiftCase{"SpecialOfferSkin", 0, {"NoticeTeHui_btnBuy"}, "hasBuySkin2", "true"},
                    GiftCase{"AllSkins", 1, {"NoticeSkin_btnBuy"}, "hasBuySkin10", "true"},
                    GiftCase{"MysteryBoxThirdTap", 2, {"ClickBtn", "ClickBtn", "ClickBtn"}, "FuHuoBi", "20"},
                    GiftCase{"MysteryBoxGetButton", 2, {"ClickBtn", "ClickBtn", "Quen_NoticeUI_WBtn"}, "FuHuoBi", "20"}),
    CaseName());

struct DismissCase {
    const char* name;
    int type;
    std::vector<std::string> taps;
    const char* shown;   // the icon's time after its first pass, in the frame the notice goes, which
                         // began under the notice's hold of game time: the whole time
};

class Dismissed : public testing::TestWithParam<DismissCase> {};

TEST_P(Dismissed, LeavesItsIconWhichReopensTheNotice) {
    const DismissCase& c = GetParam();
    TapWorld t;
    t.Show(c.type);
    ASSERT_TRUE(t.TapAll(c.taps));
    ASSERT_TRUE(t.Panels().empty());
    ASSERT_EQ(t.Icons().size(), 1u);
    EXPECT_EQ(t.Icons().front()->txtCountDown->text, c.shown);

    ASSERT_TRUE(t.Tap("NoticeIcon" + std::to_string(c.type) + "_btnShowNotice"));
    ASSERT_EQ(t.Panels().size(), 1u);
    EXPECT_EQ(t.Panels().front()->type, c.type);
    EXPECT_TRUE(t.Icons().empty());
    EXPECT_EQ(Prefs::GetInt("GameCredits") + Prefs::GetInt("FuHuoBi"), 0) << "dismissing grants nothing";
}

INSTANTIATE_TEST_SUITE_P(Gifts, Dismissed,
                         testing::Values(DismissCase{"SpecialOffer", 0, {"NoticeTeHui_btnClose"}, "00:30:00"},
                                         DismissCase{"AllSkins", 1, {"NoticeSkin_btnClose"}, "01:00:00"},
                                         DismissCase{"MysteryBox", 2, {"ClickBtn", "ClickBtn", "Quen_NoticeUI_CloseBtn"},
                                                     "00:20:00"}),
                         CaseName());

// Whatever covers the game and waits for an answer holds game time until it is answered;
// one opened on the pause leaves the game paused when it goes.
TEST(OfferContent, EachNoticeAndPopUpHoldsTheGameUntilAnswered) {
    TapWorld t;
    const std::vector<std::vector<std::string>> closes{
        {"NoticeTeHui_btnClose"}, {"NoticeSkin_btnBuy"}, {"ClickBtn", "ClickBtn", "Quen_NoticeUI_CloseBtn"}};
    for (int type = 0; type < 3; ++type) {
        t.Show(type);
        EXPECT_TRUE(Time::Held()) << type;
        t.Seconds(3);
        EXPECT_EQ(t.Notices()._showNoticeCD, 1) << "the cooldown the first notice began stands under notice " << type;
        ASSERT_TRUE(t.TapAll(closes[static_cast<size_t>(type)]));
        EXPECT_FALSE(Time::Held()) << type;
    }
    Vel_Manager::ShowPop("金币不足");
    t.w.RunFrames(1, NoticeWorld::Frame);
    EXPECT_TRUE(Time::Held());
    ASSERT_TRUE(t.Tap("okBtn"));
    EXPECT_FALSE(Time::Held());

    Time::SetScale(0);
    t.Show(0);
    ASSERT_TRUE(t.Tap("NoticeTeHui_btnBuy"));
    EXPECT_FALSE(Time::Held());
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
}

TEST(OfferContent, NamesStayUniqueWithEveryNoticeAndIconUp) {
    TapWorld t;
    for (int type = 0; type < 3; ++type) t.Notices().AddIconNotice(type, GeneratedSprite("icon.gift"), 600);
    for (int type = 0; type < 3; ++type) t.Show(type);
    Vel_Manager::ShowPop("金币不足");
    t.w.RunFrames(1);
    std::set<std::string> names;
    for (GameObject* o : t.w.AllObjects())
        if (o->ActiveInHierarchy()) {
            EXPECT_TRUE(names.insert(o->Name()).second) << o->Name();
        }
}

// A scene that places no icons hides them, and they count on; the next one that places
// them shows them again.
TEST(OfferContent, TheManagersAndTheirIconsOutliveASceneChange) {
    TapWorld t;
    SceneManager::Register({"Elsewhere", [](Scene&) {}, {}});
    SceneManager::Register({"Hunt", [](Scene& s) { PlaceNoticeIconsInGame(s); }, {}});
    t.Show(0);
    ASSERT_TRUE(t.Tap("NoticeTeHui_btnClose"));
    t.Seconds(2);
    t.w.Scenes().SwitchNow("Elsewhere");
    ASSERT_NE(Vel_NoticeManager::Instance(), nullptr);
    ASSERT_NE(Vel_PopManager::Instance(), nullptr);
    EXPECT_TRUE(t.Notices().pfNoticeCanvas);
    EXPECT_TRUE(t.Notices().iconNoticePlane);
    ASSERT_EQ(t.Icons().size(), 1u);
    t.Seconds(1);
    EXPECT_EQ(t.Icons().front()->txtCountDown->text, "00:29:57");
    EXPECT_FALSE(t.Tap("NoticeIcon0_btnShowNotice"));

    t.w.Scenes().SwitchNow("Hunt");
    t.Seconds(1);
    EXPECT_EQ(t.Icons().front()->txtCountDown->text, "00:29:56");
    ASSERT_TRUE(t.Tap("NoticeIcon0_btnShowNotice"));
    EXPECT_EQ(t.Panels().size(), 1u);
}

}  // namespace
}  // namespace prowl::test
