// GiftTypeLog and Quen_NoticeHUD: what each gift writes, taken once, and a dismissal's icon.
#include "game/offers/GiftTypeLog.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/offers/OffersFixture.h"
#include "content/ui/UiKit.h"
#include "engine/Template.h"
#include "game/offers/BuyOkCard.h"
#include "game/offers/Quen_NoticeHUD.h"

namespace prowl::test {
namespace {

// Checks what taking a gift writes to the preferences and what becomes of the notice that offered
// it. GiftWorld calls SuccessCallBack on a bare GiftTypeLog, so payments and confirmation cards
// can be read without a panel. The Quen_NoticeHUD tests go through the notice manager and real
// button clicks instead, then run a frame, because panels and icons are removed at the end of one.
// Gold, revival coins and skins are read back from the same store that the fixture empties
// beforehand.
constexpr const char* SkinKeys[] = {"hasBuySkin1", "hasBuySkin2", "hasBuySkin4", "hasBuySkin5", "hasBuySkin6",
                                    "hasBuySkin7", "hasBuySkin8", "hasBuySkin9", "hasBuySkin10", "hasBuySkin"};

// The base is constructed before the gift member, so the offer templates are already registered
// when Gift loads BuyOk. The callback sets buyok while the component is being added, before
// SuccessCallBack can need it.
struct GiftWorld : NoticeWorld {
    GiftTypeLog& gift = Gift();
    GiftTypeLog& Gift() {
        GameObject& o = w.Spawn("Gift");
        return o.Add<GiftTypeLog>([](GiftTypeLog& g) { g.buyok = Templates::Load(OfferTemplates::BuyOk); });
    }
    size_t Confirmations() const { return w.FindAllOfType<BuyOkCard>().size(); }
};

// The first call grants the skins and pays no gold. The second finds them owned and pays 700 on
// top of the balance, 50 + 700 = 750, with a pop-up. Both calls make a confirmation card, hence
// two.
TEST(GiftTypeLog, TheSkinGiftOwnsEverySkinOnceThenPays700) {
    GiftWorld t;
    t.gift.gt = GiftTypeLog::GiftType::Skin;
    t.gift.SuccessCallBack();
    for (const char* key : SkinKeys) EXPECT_EQ(Prefs::GetString(key), "true") << key;
    EXPECT_FALSE(Prefs::HasKey("hasBuySkin3")) << "skin 3 is everyone's";
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    EXPECT_TRUE(t.Pops().empty());

    Prefs::SetInt("GameCredits", 50);
    t.gift.SuccessCallBack();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 750);
    ASSERT_EQ(t.Pops().size(), 1u);
    EXPECT_EQ(t.Pops().front()->text->text, "您已经购买了此礼包，补偿您700金币！");
    EXPECT_EQ(t.Confirmations(), 2u);
}

// Unlike the skin gift, this one pays 700 on both calls, 2 × 700 = 1400, even though skin 2 is
// already owned at the second.
TEST(GiftTypeLog, TheSpecialOfferTwiceGives1400GoldAndSkinTwo) {
    GiftWorld t;
    t.gift.gt = GiftTypeLog::GiftType::TeHui;
    t.gift.SuccessCallBack();
    t.gift.SuccessCallBack();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 1400);
    EXPECT_EQ(Prefs::GetString("hasBuySkin2"), "true");
    EXPECT_FALSE(Prefs::HasKey("hasBuySkin1"));
}

TEST(GiftTypeLog, TheRevivalGiftAddsTwentyCoins) {
    GiftWorld t;
    t.gift.gt = GiftTypeLog::GiftType::FuHuoBi;
    Prefs::SetInt("FuHuoBi", 3);
    t.gift.SuccessCallBack();
    EXPECT_EQ(Prefs::GetInt("FuHuoBi"), 23);
    ASSERT_EQ(t.Confirmations(), 1u);
    EXPECT_EQ(t.w.FindAllOfType<BuyOkCard>().front()->Object().Parent(), nullptr) << "made at the top of the scene";
}

// With the scale at 0 no game time passes, so a card timed on it would stay for good. It is still
// there after 1 s of frames and gone after 2 s. The scale is put back at the end so that it does
// not stay at 0.
TEST(GiftTypeLog, TheConfirmationGoesOnRealTimeEvenWhilePaused) {
    GiftWorld t;
    Time::SetScale(0);
    t.gift.SuccessCallBack();
    t.Seconds(1);
    EXPECT_EQ(t.Confirmations(), 1u);
    t.Seconds(1);
    EXPECT_EQ(t.Confirmations(), 0u);
    Time::SetScale(1);
}

// The panel outlives its first click until the frame ends, so the button can be pressed again. The
// gift must therefore remember that it was taken: 700, not 1400.
TEST(Quen_NoticeHUD, TheGetButtonGrantsOnceAndRemovesThePanel) {
    NoticeWorld t;
    ASSERT_TRUE(t.Notices().ShowNotice(0, false));   // the special offer
    Ref<Quen_NoticeHUD> panel(t.Panels().front());
    Button& take = *panel->btnBuy.Get();
    take.Click();
    take.Click();   // a second press in the same frame
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 700);
    t.w.RunFrames(1);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(t.Icons().empty()) << "only a dismissal leaves an icon";
}

// The special offer closed into its icon, then offered again by a later notice: taking it
// there ends the offer, so neither its icon nor a second panel of it can pay it once more.
// Another type's icon stays.
TEST(Quen_NoticeHUD, ATakenGiftTakesItsWaitingIconAndItsOtherPanelsWithIt) {
    NoticeWorld t;
    ASSERT_TRUE(t.Notices().ShowNotice(0, false));
    ASSERT_TRUE(t.Click("NoticeTeHui_btnClose"));
    t.Notices().AddIconNotice(1, GeneratedSprite("icon.skin"), 60);
    t.w.RunFrames(1);
    ASSERT_EQ(t.Icons().size(), 2u);
    ASSERT_TRUE(t.Notices().ShowNotice(0, false));
    ASSERT_TRUE(t.Notices().ShowNotice(0, true));   // two panels of it at once
    t.w.RunFrames(1);
    ASSERT_EQ(t.Panels().size(), 2u);

    // One click on either panel settles the offer: 700 is paid once, both panels go, and of the
    // two icons only type 1 is left.
    t.Panels().front()->btnBuy->Click();
    t.w.RunFrames(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 700);
    EXPECT_TRUE(t.Panels().empty());
    ASSERT_EQ(t.Icons().size(), 1u);
    EXPECT_EQ(t.Icons().front()->type, 1);
    EXPECT_FALSE(t.Notices().isShowIconNotice[0]);
    EXPECT_TRUE(t.Notices().isShowIconNotice[1]);
    EXPECT_FALSE(t.Click("NoticeIcon0_btnShowNotice"));
}

// The icon takes over the panel's remaining time. 125 s is 00:02:05, and the frame that follows
// uses up part of a second, so the label reads 00:02:04.
TEST(Quen_NoticeHUD, TheCloseButtonLeavesItsIconWithItsTime) {
    NoticeWorld t;
    ASSERT_TRUE(t.Notices().ShowNotice(1, false));
    Quen_NoticeHUD& panel = *t.Panels().front();
    panel.countDownTime = CountDownTime(125);
    panel.btnClose->Click();
    t.w.RunFrames(1);
    EXPECT_TRUE(t.Panels().empty());
    ASSERT_EQ(t.Icons().size(), 1u);
    EXPECT_EQ(t.Icons().front()->type, 1);
    EXPECT_EQ(t.Icons().front()->txtCountDown->text, "00:02:04");
    EXPECT_TRUE(t.log->Contains("NoticeManager增加了 1 号小礼包"));
}

// This panel is built by hand without a GiftTypeLog. The log line appears on creation, before a
// frame has run. Buying then leaves the panel open, while closing still works and leaves an icon.
TEST(Quen_NoticeHUD, APanelWithoutGiftContentSaysSoAndOnlyCloses) {
    NoticeWorld t;
    GameObject& o = t.w.Spawn("Bare");
    Button& buy = t.w.Spawn("BareBuy", &o).Add<Button>();
    Button& close = t.w.Spawn("BareClose", &o).Add<Button>();
    Ref<GameObject> bare(o);
    o.Add<Quen_NoticeHUD>([&](Quen_NoticeHUD& h) {
        h.btnBuy = buy;
        h.btnClose = close;
        h.countDownTime = CountDownTime(60);
        h.spNoticeIcon = GeneratedSprite("icon.gift");
    });
    EXPECT_TRUE(t.log->Contains("NoticeBasiHUD 未添加基本逻辑脚本"));
    buy.Click();
    t.w.RunFrames(1);
    EXPECT_TRUE(bare);
    close.Click();
    t.w.RunFrames(1);
    EXPECT_FALSE(bare);
    EXPECT_EQ(t.Icons().size(), 1u);
}

}  // namespace
}  // namespace prowl::test
