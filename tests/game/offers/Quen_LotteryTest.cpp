// Quen_Lottery and LotteryPrize: the spin's phases on its clock, the back button during a spin,
// second and overlapping spins, the result, and what the menu's prize table pays once a day.
#include "game/offers/Quen_Lottery.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CaseName.h"
#include "game/offers/LotteryPrize.h"
#include "game/offers/DailyFixture.h"

namespace prowl::test {
namespace {

SpriteHandle Item(int i) { return Sprite::FromPixels("item" + std::to_string(i), 1, 1, {255, 255, 255, 255}); }

/// The dialog with its spin button, picture, explanation, back button and result panel.
struct LotteryDialog {
    GameObject* root;
    Button *spin, *back, *take;
    Image* picture;
    Text *explain, *hint;
    GameObject* result;
    Quen_Lottery* lottery;
    LotteryPrize* prize = nullptr;
    Image* won = nullptr;

    LotteryDialog(World& w, int items, float spinLength, bool withPrizes = false) {
        root = &w.Spawn("Quen_Lottery");
        spin = &Clickable(w, "LotteryBtn", *root);
        back = &Clickable(w, "BackBtn", *root);
        picture = &w.Spawn("ItemIma", root).Add<Image>();
        explain = &w.Spawn("ExplainText", root).Add<Text>();
        result = &w.Spawn("HintUI", root);
        take = &Clickable(w, "HintBtn", *result);
        hint = &w.Spawn("HintText", result).Add<Text>();
        lottery = &root->Add<Quen_Lottery>([&](Quen_Lottery& l) {
            l.LotteryBtn = spin;
            l.BackBtn = back;
            l.HintBtn = take;
            l.ItemIma = picture;
            l.ExplainText = explain;
            l.HintUI = result;
            l.HintText = hint;
            for (int i = 0; i < items; ++i) l.ItemSprite.push_back(Item(i));
            l.ExplainStr = "每天一次";
            l.HintStr = "抽中奖品";
            l.ChangeAllTime = spinLength;
        });
        if (withPrizes) {
            won = &w.Spawn("WonPicture", result).Add<Image>();
            prize = &root->Add<LotteryPrize>([&](LotteryPrize& p) { p.wonPicture = won; });
        }
    }
};

// With a frame of 1/60 s and a spin of 1 s, the spin clock takes 20 pictures 0.05 s apart to
// pass a third, 16 pictures 0.1 s apart to pass three fifths and 24 more 0.3 s apart (a wait
// ends at the first frame it has run out, so each may take a frame longer, and the sum of
// the frame times may fall short of 1 by a rounding, asking for one picture more).
constexpr float FirstPhase = 20 * 0.05f, SecondPhase = 16 * 0.1f, LastPhase = 24 * 0.3f;

TEST(Quen_Lottery, ASpinSlowsDownOverItsThreePhasesThenShowsTheDrawnItem) {
    DailyWorld t;
    LotteryDialog d(t.w, 6, 1.0f);
    t.Frames(1);
    EXPECT_FALSE(d.result->ActiveSelf());
    EXPECT_EQ(d.explain->text, "每天一次");
    d.spin->Click();
    EXPECT_TRUE(d.lottery->isBegin);
    EXPECT_EQ(t.log->Lines().back(), "Quen_Lottery:  ShowItem Begin 1");

    std::set<std::string> shown;
    auto watch = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / DailyFrame); ++i) {
            t.Frames(1);
            shown.insert(d.picture->SpriteName());
        }
    };
    watch(FirstPhase);
    EXPECT_NEAR(d.lottery->nowTime, 1.0f / 3, 2 * DailyFrame);
    watch(SecondPhase);
    EXPECT_NEAR(d.lottery->nowTime, 0.6f, 2 * DailyFrame);
    watch(LastPhase - 0.5f);
    EXPECT_TRUE(d.lottery->isBegin);
    EXPECT_FALSE(d.result->ActiveSelf());
    watch(2.0f);
    EXPECT_FALSE(d.lottery->isBegin);
    EXPECT_TRUE(d.result->ActiveSelf());
    EXPECT_GT(shown.size(), 3u);  // pictures drawn from the items, not one stuck
    EXPECT_GE(d.lottery->GetItemId, 0);
    EXPECT_LT(d.lottery->GetItemId, 6);
    EXPECT_EQ(d.hint->text, "抽中奖品 " + std::to_string(d.lottery->GetItemId));
}

TEST(Quen_Lottery, BackDoesNothingDuringASpinAndClosesAfterIt) {
    DailyWorld t;
    LotteryDialog d(t.w, 3, 0.1f);
    Ref<GameObject> root(d.root);
    t.Frames(1);
    d.spin->Click();
    t.Frames(1);
    d.back->Click();
    t.Frames(1);
    EXPECT_TRUE(root);
    EXPECT_FALSE(t.log->Contains("Quen_Lottery:  Close"));
    t.Seconds(5);
    ASSERT_FALSE(d.lottery->isBegin);
    d.back->Click();
    t.Frames(1);
    EXPECT_FALSE(root);
    EXPECT_EQ(t.log->Lines().back(), "Quen_Lottery:  Close");
}

TEST(Quen_Lottery, ASecondSpinShowsOnePictureAndGoesStraightToItsResult) {
    DailyWorld t;
    LotteryDialog d(t.w, 3, 0.1f);
    t.Frames(1);
    d.spin->Click();
    t.Seconds(5);
    ASSERT_TRUE(d.result->ActiveSelf());
    const float clock = d.lottery->nowTime;
    d.result->SetActive(false);

    d.lottery->BeginLotteryBtnClick();
    EXPECT_NEAR(d.lottery->nowTime, clock + DailyFrame, 1e-5f);  // one picture, one frame's time
    t.Seconds(0.3f + 2 * DailyFrame);                             // the last phase's wait
    EXPECT_FALSE(d.lottery->isBegin);
    EXPECT_TRUE(d.result->ActiveSelf());
    EXPECT_NEAR(d.lottery->nowTime, clock + DailyFrame, 1e-5f);
}

TEST(Quen_Lottery, TwoSpinsAtOnceShareTheClockAndEachShowsItsResult) {
    DailyWorld t;
    LotteryDialog d(t.w, 6, 1.0f);
    t.Frames(1);
    d.spin->Click();
    d.spin->Click();
    int begun = 0;
    for (const std::string& line : t.log->Lines()) begun += line == "Quen_Lottery:  ShowItem Begin 1";
    EXPECT_EQ(begun, 2);
    // Two routines advance one clock, so the spin is over in well under a single spin's time.
    float spun = 0;
    while (d.lottery->isBegin && spun < 20) {
        t.Frames(1);
        spun += DailyFrame;
    }
    EXPECT_LT(spun, 0.75f * (FirstPhase + SecondPhase + LastPhase));
    EXPECT_TRUE(d.result->ActiveSelf());
    EXPECT_EQ(d.hint->text, "抽中奖品 " + std::to_string(d.lottery->GetItemId));
}

TEST(Quen_Lottery, WithOneItemEveryDrawIsZeroAndTakingItClosesTheDialog) {
    DailyWorld t;
    LotteryDialog d(t.w, 1, 0.05f);
    Ref<GameObject> root(d.root);
    t.Frames(1);
    d.spin->Click();
    t.Seconds(2);
    EXPECT_EQ(d.lottery->GetItemId, 0);
    EXPECT_EQ(d.hint->text, "抽中奖品 0");
    EXPECT_EQ(d.picture->SpriteName(), "item0");
    d.take->Click();
    t.Frames(1);
    EXPECT_TRUE(t.log->Contains("Quen_Lottery:  获得物品ID：0"));
    EXPECT_EQ(t.log->Lines().back(), "Quen_Lottery:  Close");
    EXPECT_FALSE(root);
}

struct PrizeCase {
    const char* name;
    int item;
    bool ownsSkin8;
    const char* caption;
    int gold, revival;
};

class Prize : public testing::TestWithParam<PrizeCase> {};

TEST_P(Prize, TakingTheResultPaysItsPrizeAndTheLineNamesIt) {
    DailyWorld t;
    if (GetParam().ownsSkin8) Prefs::SetString("hasBuySkin8", "true");
    LotteryDialog d(t.w, 6, 0.05f, true);
    t.Frames(1);
    d.spin->Click();
    t.Seconds(2);
    ASSERT_TRUE(d.result->ActiveSelf());
    // The draw is the dialog's; the prize of the item drawn is what is tested here.
    d.lottery->GetItemId = GetParam().item;
    d.hint->text = "抽中奖品 " + std::to_string(GetParam().item);
    t.Frames(1);
    EXPECT_EQ(d.hint->text, "抽中奖品 " + std::to_string(GetParam().item) + "：" + GetParam().caption);
    EXPECT_EQ(d.won->SpriteName(), "item" + std::to_string(GetParam().item));
    d.take->Click();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), GetParam().gold);
    EXPECT_EQ(Prefs::GetInt("FuHuoBi"), GetParam().revival);
    EXPECT_EQ(Prefs::GetString("hasBuySkin8") == "true", GetParam().item == 5 || GetParam().ownsSkin8);
}

INSTANTIATE_TEST_SUITE_P(Table, Prize,
                         testing::Values(PrizeCase{"Gold20", 0, false, "20 金币", 20, 0},
                                         PrizeCase{"Gold50", 1, false, "50 金币", 50, 0},
                                         PrizeCase{"Gold100", 2, false, "100 金币", 100, 0},
                                         PrizeCase{"OneRevivalCoin", 3, false, "1 复活币", 0, 1},
                                         PrizeCase{"TwoRevivalCoins", 4, false, "2 复活币", 0, 2},
                                         PrizeCase{"SkinEight", 5, false, "美洲狮皮肤", 0, 0},
                                         // A skin already owned pays gold instead.
                                         PrizeCase{"SkinEightOwned", 5, true, "美洲狮皮肤（已拥有，换成 200 金币）",
                                                   LotteryPrize::OwnedSkinGold, 0}),
                         CaseName{});

TEST(LotteryPrize, TheFirstSpinUsesUpTheDayAndOverlappingResultsPayOnce) {
    DailyWorld t;
    DailyWorld::At("2024-05-15 20:00:00");
    EXPECT_TRUE(LotteryPrize::OfferedToday());
    LotteryDialog d(t.w, 6, 1.0f, true);
    t.Frames(1);
    d.spin->Click();
    EXPECT_EQ(Prefs::GetString("LotteryDay"), "2024-05-15 00:00:00");
    EXPECT_FALSE(LotteryPrize::OfferedToday());
    d.spin->Click();  // a second routine beside the first
    t.Seconds(6);
    ASSERT_FALSE(d.lottery->isBegin);
    d.lottery->GetItemId = 2;
    d.take->Click();
    d.take->Click();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 100);
    DailyWorld::At("2024-05-16 00:00:01");
    EXPECT_TRUE(LotteryPrize::OfferedToday());
}

}  // namespace
}  // namespace prowl::test
