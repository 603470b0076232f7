// Vel_Manager: the host's switch, the cooldown and the daily cap seen through the facade, the
// choice of the topmost canvas and the pop-ups made on it.
#include "game/offers/Vel_Manager.h"

#include <gtest/gtest.h>

#include "game/CaseName.h"
#include "game/host/HostFixture.h"
#include "game/offers/OffersFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace prowl::test {
namespace {

TEST(Vel_Manager, TheHostsSwitchAtZeroRefusesEveryRequestWithItsLine) {
    // Declared before the world, so the scripted host is there before the bridge is spawned and
    // outlives it.
    ScriptedHostInstalled host;
    NoticeWorld t;
    OrvaPay& bridge = t.w.Spawn("OrvaPay").Add<OrvaPay>();
    bridge.isShowNotice = "0";
    EXPECT_FALSE(Vel_Manager::ShowNotice(-1));
    EXPECT_FALSE(Vel_Manager::ShowNotice(0));
    // One line for each of the two refused requests.
    EXPECT_EQ(t.LinesWith("礼包参数为 0，不显示礼包"), 2u);
    EXPECT_TRUE(t.Panels().empty());
    EXPECT_TRUE(t.Notices().isCanShow()) << "a refused request starts no cooldown";

    bridge.isShowNotice = "";   // only "0" is off
    EXPECT_TRUE(Vel_Manager::ShowNotice(-1));
}

TEST(Vel_Manager, WithoutABridgeNoticesShow) {
    NoticeWorld t;
    // No OrvaPay was spawned, so there is no switch to read, and its absence counts as on.
    EXPECT_TRUE(Vel_Manager::ShowNotice(-1));
    t.w.RunFrames(1);
    EXPECT_EQ(t.Panels().size(), 1u);
}

TEST(Vel_Manager, ASecondRequestInsideTheCooldownIsRefusedWithoutALineFromTheManager) {
    NoticeWorld t;
    ASSERT_TRUE(Vel_Manager::ShowNotice(0));
    // Removes the lines of the accepted request, so that the counts below concern only the second
    // one.
    t.log->Clear();
    // Still inside the cooldown, so it is the wait and not the daily cap that refuses the next
    // request.
    t.Seconds(3);
    EXPECT_FALSE(Vel_Manager::ShowNotice(1));
    EXPECT_EQ(t.LinesWith("NoticeManager显示"), 0u);
    EXPECT_EQ(t.LinesWith("今日显示礼包次数达到上限"), 0u);
    EXPECT_EQ(t.Panels().size(), 1u);
}

TEST(Vel_Manager, TheDailyCapRefusesTheThirdNoticeAndStillStartsACooldown) {
    NoticeWorld t;
    // A cap of 2 and a cooldown of 3 seconds keep the test short; each wait of 5 seconds outlasts
    // the cooldown.
    t.Notices().TodayCount = 2;
    t.Notices().ShowNoticeCD = 3;
    ASSERT_TRUE(Vel_Manager::ShowNotice(0));
    t.CloseNotices();
    t.Seconds(5);
    ASSERT_TRUE(Vel_Manager::ShowNotice(1));
    t.CloseNotices();
    t.Seconds(5);
    // The cooldown has to be over here. Then only the cap can refuse the third request, and the
    // false seen afterwards must come from a cooldown that this request started.
    ASSERT_TRUE(t.Notices().isCanShow());
    EXPECT_FALSE(Vel_Manager::ShowNotice(2));
    EXPECT_TRUE(t.log->Contains("NoticeManager今日显示礼包次数达到上限"));
    EXPECT_FALSE(t.Notices().isCanShow()) << "the refused request started a cooldown";
    // The refused request is not counted: two were shown, and the count stays at 2.
    EXPECT_EQ(t.Notices()._todayCount, 2);
    t.Seconds(5);
    EXPECT_TRUE(t.Notices().isCanShow());
}

struct CanvasCase {
    const char* name;
    std::vector<std::pair<int, bool>> canvases;   // sorting order, enabled, in creation order
    int chosen;                                   // index of the canvas chosen
};

class MainCanvas : public testing::TestWithParam<CanvasCase> {};

TEST_P(MainCanvas, IsTheEnabledOneOfTheHighestOrder) {
    LogCapture log;
    World w;
    std::vector<Canvas*> made;
    for (size_t i = 0; i < GetParam().canvases.size(); ++i) {
        auto [order, enabled] = GetParam().canvases[i];
        Canvas& c = w.Spawn("Canvas" + std::to_string(i)).Add<Canvas>([&](Canvas& n) { n.sortingOrder = order; });
        c.SetEnabled(enabled);
        // Kept in creation order, so that the case's chosen index picks the right canvas.
        made.push_back(&c);
    }
    ASSERT_TRUE(Vel_Manager::GetMainCanvas());
    Canvas* chosen = made[static_cast<size_t>(GetParam().chosen)];
    EXPECT_EQ(Vel_Manager::MainCanvas.Get(), chosen);
    EXPECT_EQ(log->Lines().back(), "Vel_Manager:  MainCanvas name is " + chosen->Object().Name() +
                                       " And sortingOrder = " + std::to_string(chosen->sortingOrder));
}

// The first canvas is the starting choice whether enabled or not, and a later one replaces it only
// if it is enabled and its order is strictly higher. So 5 does not replace 5, a disabled 9 does
// not replace 2, and an enabled 1 does not replace a disabled 3.
INSTANTIATE_TEST_SUITE_P(
    Canvases, MainCanvas,
    testing::Values(CanvasCase{"EqualOrdersKeepTheFirst", {{5, true}, {5, true}}, 0},
                    CanvasCase{"HigherWins", {{1, true}, {9, true}, {4, true}}, 1},
                    CanvasCase{"ADisabledHigherOneIsPassedOver", {{2, true}, {9, false}}, 0},
                    CanvasCase{"TheFirstStandsEvenDisabled", {{3, false}, {1, true}}, 0}),
    CaseName());

TEST(Vel_Manager, WithNoCanvasNothingIsChosenAndNothingShows) {
    LogCapture log;
    World w;
    EXPECT_FALSE(Vel_Manager::GetMainCanvas());
    EXPECT_TRUE(log->Contains("Vel_Manager:  There is no canvas in the scene, please add the canvas"));
    // Must cope with having no canvas to stand on: it makes no pop-up at all.
    Vel_Manager::ShowPop("金币不足");
    EXPECT_TRUE(w.FindAllOfType<Quen_PopUI>().empty());
}

TEST(Vel_Manager, APopUpShowsItsTextOnTheTopmostCanvas) {
    NoticeWorld t;   // its notice canvas has order 90
    // 500 beats the fixture's 90, so the pop-up's parent shows that the canvas was chosen by order
    // and not by age.
    Canvas& top = t.w.Spawn("Top").Add<Canvas>([](Canvas& c) { c.sortingOrder = 500; });
    Vel_Manager::ShowPop("金币不足");
    ASSERT_EQ(t.Pops().size(), 1u);
    Quen_PopUI& pop = *t.Pops().front();
    EXPECT_EQ(pop.Object().Parent(), &top.Object());
    EXPECT_EQ(pop.text->text, "金币不足");
    EXPECT_TRUE(t.log->Contains("PopUI 传入了 金币不足"));
}

}  // namespace
}  // namespace prowl::test
