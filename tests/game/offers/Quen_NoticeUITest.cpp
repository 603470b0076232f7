// Quen_NoticeUI: two different teasers, then the gift; its two endings and their callbacks.
#include "game/offers/Quen_NoticeUI.h"

#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace prowl::test {
namespace {

/// A dialog of plain parts; `texts` are its teasers.
struct Dialog {
    // Members are built in the order they are declared and destroyed in reverse, so the world must
    // come first: the initialisers below spawn into it, and Part() also needs root.
    World w;
    GameObject& root = w.Spawn("Dialog");
    // Tells whether the dialog's object still exists; root is a plain reference and must not be
    // used once the object is gone.
    Ref<GameObject> alive{root};
    Text& text = w.Spawn("NoticeText", &root).Add<Text>();
    Button& click = Part("ClickBtn");
    Button& close = Part("CloseBtn");
    Button& take = Part("WBtn");
    Image& gift = w.Spawn("GiftIma", &root).Add<Image>();
    int taken = 0, failed = 0;

    explicit Dialog(std::vector<std::string> texts, uint64_t seed = 1) {
        // Seeded before the component is added, because the first teaser is already drawn when the
        // constructor returns.
        w.Rng().Seed(seed);
        root.Add<Quen_NoticeUI>([&](Quen_NoticeUI& d) {
            d.NoticeText = text;
            d.ClickBtn = click;
            d.CloseBtn = close;
            d.WBtn = take;
            d.GiftIma = gift;
            d.NoticeStr = std::move(texts);
            d.ClickBtnIma = {GeneratedSprite("icon.gift"), GeneratedSprite("icon.giftopen")};
            // Both callbacks capture this, so a Dialog has to stay where it was built.
            d.SetCallBack([this] { ++taken; }, [this] { ++failed; });
        });
    }
    Button& Part(const char* name) {
        GameObject& o = w.Spawn(name, &root);
        o.Add<Image>();
        return o.Add<Button>();
    }
    Quen_NoticeUI& ui() { return *root.Get<Quen_NoticeUI>(); }
    std::string MainPicture() { return click.Object().Get<Image>()->SpriteName(); }
    bool GiftShows() {
        return gift.Object().ActiveSelf() && take.Object().ActiveSelf() && close.Object().ActiveSelf() &&
               !text.Object().ActiveSelf();
    }
};

TEST(Quen_NoticeUI, WalksThroughTwoDifferentTeasersToTheGift) {
    // One seed could pass by luck. If the second of three teasers were drawn without regard to the
    // first, it would differ two times in three, and eight seeds would all pass only about 4% of
    // the time.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Dialog d({"a", "b", "c"}, seed);
        const std::string first = d.text.text;
        EXPECT_FALSE(d.GiftShows());
        EXPECT_EQ(d.MainPicture(), GeneratedSprite("icon.gift")->name);
        d.click.Click();
        EXPECT_EQ(d.ui().flag, NoticeState::NoticeEnd);
        EXPECT_NE(d.text.text, first);
        EXPECT_FALSE(d.GiftShows());
        d.click.Click();
        EXPECT_EQ(d.ui().flag, NoticeState::Gift);
        EXPECT_TRUE(d.GiftShows());
        EXPECT_EQ(d.MainPicture(), GeneratedSprite("icon.giftopen")->name);
        EXPECT_EQ(d.taken, 0);
    }
}

TEST(Quen_NoticeUI, ASingleTeaserShowsAtBothSteps) {
    Dialog d({"only"});
    EXPECT_EQ(d.text.text, "only");
    // With one text there is no different teaser to move to, so this step has to accept the same
    // one again.
    d.click.Click();
    EXPECT_EQ(d.text.text, "only");
}

TEST(Quen_NoticeUI, TheThirdTapTakesTheGift) {
    Dialog d({"a", "b"});
    // Tap one brings the second teaser, tap two the gift, and tap three acts as the get button.
    for (int i = 0; i < 3; ++i) d.click.Click();
    d.w.RunFrames(1);
    EXPECT_EQ(d.taken, 1);
    EXPECT_FALSE(d.alive);
}

TEST(Quen_NoticeUI, TheSecondGetButtonTakesTheGift) {
    Dialog d({"a", "b"});
    // Goes straight to the gift state, skipping the teasers.
    d.ui().IsGift();
    EXPECT_TRUE(d.GiftShows());
    d.take.Click();
    d.w.RunFrames(1);
    EXPECT_EQ(d.taken, 1);
    EXPECT_EQ(d.failed, 0);
    EXPECT_FALSE(d.alive);
}

TEST(Quen_NoticeUI, ClosingRunsTheFailureCallbackWhichAnEmptyOneKeeps) {
    Dialog d({"a", "b"});
    // Replaces only the success callback. The 10 would show up in taken if closing ran it, and
    // failed reaching 1 proves that the constructor's failure callback is still in place.
    d.ui().SetCallBack([&d] { d.taken += 10; });
    d.ui().IsGift();
    d.close.Click();
    d.w.RunFrames(1);
    EXPECT_EQ(d.failed, 1);
    EXPECT_EQ(d.taken, 0);
    EXPECT_FALSE(d.alive);
}

}  // namespace
}  // namespace prowl::test
