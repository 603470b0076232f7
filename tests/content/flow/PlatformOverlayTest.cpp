// The platform overlay: the house advert's card, countdown and close button, across a scene
// change, and the toast.
#include "content/flow/PlatformOverlay.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/host/AdvertMoment.h"
#include "game/host/ToastExample.h"
#include "platform/HouseAdverts.h"

namespace prowl::test {
namespace {

// Checks what the overlay draws for the house adverts and the toast by running a world frame by
// frame. Each test asks for an advert through the HouseAdverts it keeps a pointer to, or for a
// toast through a ToastExample, then advances time and looks objects up by name to read what a
// player would see. Scene "One" holds an AdvertMoment and "Two" is empty, so a test picks its
// scene to allow a full-screen advert or not. The installed Adverts, the scene registrations and
// Time are global, so the tests restore what they change.
struct OverlayWorld {
    HouseAdverts* adverts;
    World w;
    OverlayWorld() {
        auto made = std::make_unique<HouseAdverts>();
        // The raw pointer is taken before the move, since `made` is null afterwards; it serves the
        // tests until the destructor installs nullptr.
        adverts = made.get();
        Adverts::Install(std::move(made));
        // A menu, where the game's own adverts may come, and a scene of play.
        SceneManager::Register({"One", [](Scene& s) { s.Spawn("Menu").Add<AdvertMoment>(); }, {}});
        SceneManager::Register({"Two", [](Scene&) {}, {}});
        w.Scenes().SwitchNow("One");
        SpawnPlatformOverlay(w);
    }
    ~OverlayWorld() { Adverts::Install(nullptr); }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 3.1 s runs 186 frames.
    void Seconds(float s) { w.RunFrames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }
    // An object that exists but is inactive, itself or through a parent, counts as not shown, just
    // like one that is missing.
    GameObject* Shown(const char* name) {
        GameObject* o = w.Find(name);
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }
    std::string TextOf(const char* name) { return Shown(name) ? Shown(name)->Get<Text>()->text : "(hidden)"; }
};

TEST(PlatformOverlay, AFullScreenAdvertCoversTheGameAcrossASceneChangeUntilClosed) {
    OverlayWorld t;
    t.w.RunFrames(1);
    EXPECT_EQ(t.Shown("HouseAdvert"), nullptr);
    t.adverts->Tick(HouseAdverts::FullScreenEvery);  // past the first minutes of play
    t.adverts->LoadFullScreenVideo();
    t.adverts->ShowFullScreenVideo();
    t.Seconds(0.5f);
    EXPECT_EQ(t.Shown("HouseAdvert"), nullptr) << "a moment into the menu first";
    // 30 frames and then 33 make 1.05 s in the menu, so the two checks place the advert's arrival
    // between 0.5 s and 1.05 s.
    t.Seconds(0.55f);
    ASSERT_NE(t.Shown("HouseAdvert"), nullptr);
    t.w.Scenes().LoadScene("Two");
    t.w.RunFrames(1);
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), "Two");
    ASSERT_NE(t.Shown("HouseAdvert"), nullptr);
    EXPECT_EQ(t.TextOf("HouseAdvert_Countdown"), "广告 · 6 秒");
    EXPECT_NE(t.TextOf("HouseAdvert_Title"), "");
    EXPECT_EQ(t.Shown("HouseAdvert_Close"), nullptr) << "not closable in its first seconds";
    // Real time counts, paused or not; the game holds still beneath it.
    EXPECT_TRUE(Time::Held());
    // Read while the advert already holds the game, so the exact comparison after 186 further
    // frames shows that no game time was added.
    const double gameTime = Time::GameTime();
    Time::SetScale(0);
    t.Seconds(3.1f);
    Time::SetScale(1);
    EXPECT_EQ(Time::GameTime(), gameTime);
    ASSERT_NE(t.Shown("HouseAdvert_Close"), nullptr);
    t.Shown("HouseAdvert_Close")->Get<Button>()->Click();
    t.w.RunFrames(1);
    EXPECT_EQ(t.Shown("HouseAdvert"), nullptr);
    EXPECT_FALSE(Time::Held());
    EXPECT_EQ(Time::Scale(), 1);
}

// The menu's start button asks for one as it leaves for a run: it would cover the run.
TEST(PlatformOverlay, AFullScreenAdvertAskedForAsTheMenuIsLeftNeverShows) {
    OverlayWorld t;
    t.w.RunFrames(1);
    t.adverts->Tick(HouseAdverts::FullScreenEvery);
    // The scene change is requested before the advert is, and no frame runs in between, so the
    // request arrives while the menu is on its way out.
    t.w.Scenes().LoadScene("Two");
    t.adverts->LoadFullScreenVideo();
    t.adverts->ShowFullScreenVideo();
    t.Seconds(2);
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), "Two");
    EXPECT_EQ(t.Shown("HouseAdvert"), nullptr);
}

TEST(PlatformOverlay, ARewardedAdvertCountsDownToItsReward) {
    OverlayWorld t;
    t.adverts->LoadRewardedVideo();
    t.adverts->ShowRewardedVideo();
    t.w.RunFrames(1);
    EXPECT_EQ(t.TextOf("HouseAdvert_Countdown"), "看完广告领取奖励 · 还剩 10 秒");
    EXPECT_NE(t.Shown("HouseAdvert_Close"), nullptr);
    t.Seconds(10.1f);
    EXPECT_EQ(t.TextOf("HouseAdvert_Countdown"), "奖励已发放");
    t.Seconds(2.6f);
    EXPECT_EQ(t.Shown("HouseAdvert"), nullptr);
}

TEST(PlatformOverlay, TheToastShowsForAboutTwoSeconds) {
    OverlayWorld t;
    ToastExample& example = t.w.Spawn("Toaster").Add<ToastExample>();
    example.Toast();
    t.w.RunFrames(1);
    EXPECT_EQ(t.TextOf("PlatformToast_Text"), "This is a Toast");
    // With the single frame before it this reaches about 1.8 s, and the next wait about 2.1 s, so
    // the toast must go between the two.
    t.Seconds(1.8f);
    EXPECT_NE(t.Shown("PlatformToast"), nullptr);
    t.Seconds(0.3f);
    EXPECT_EQ(t.Shown("PlatformToast"), nullptr);
}

}  // namespace
}  // namespace prowl::test
