// ADManager and its advert client: the singleton rule, the requests in order, the held rewarded video.
#include "game/host/ADManager.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/CaseName.h"
#include "game/host/HostFixture.h"
#include "game/modes/SkinsManager.h"

namespace prowl::test {
namespace {

using Requests = std::vector<std::string>;

// Members are built in this order and destroyed in reverse. The scripted service is therefore
// installed before the world and removed after it, and the client exists before the manager's
// setup refers to it.
struct AdvertWorld {
    ScriptedAdvertsInstalled installed;
    ScriptedAdverts& adverts = *installed.adverts;
    LogCapture log;
    World w;
    GameObject& object = w.Spawn("ADManager");
    AdvertClient& client = object.Add<AdvertClient>();
    ADManager& manager = object.Add<ADManager>([this](ADManager& m) { m.example = client; });
};

// Each manager logs two lines as it is created, so the copy brings the count from 2 to 4 before it
// goes. Its removal is checked a frame later, when the first manager is the one left.
TEST(ADManager, TheFirstManagerLivesOnAndALaterCopyRemovesItself) {
    AdvertWorld t;
    SceneManager::Register({"AdvertsAgain", [](Scene& s) { s.Spawn("ADManager").Add<ADManager>(); }, {}});
    EXPECT_EQ(t.log->Lines(), (std::vector<std::string>{"!!!!!!!!!!!", "____________"}));
    t.w.Scenes().SwitchNow("AdvertsAgain");
    EXPECT_EQ(t.log->Lines().size(), 4u);
    t.w.RunFrames(1);
    EXPECT_EQ(t.w.FindAllOfType<ADManager>().size(), 1u);
    EXPECT_EQ(ADManager::instacne.Get(), &t.manager);
}

// Four calls give three requests. The fullscreen advert is loaded and shown in one go, the splash
// is loaded, and the reward and native calls send nothing to the service.
TEST(ADManager, RequestsGoToTheServiceInOrderWithoutWaiting) {
    AdvertWorld t;
    t.manager.ShowFullScreanVideo();
    t.manager.ShowLoadSplashAd();
    t.manager.ShowReward();
    t.manager.ShowLoadNativeAd();
    EXPECT_EQ(t.adverts.Requests(), (Requests{"load fullscreen", "show fullscreen", "load splash"}));
}

TEST(ADManager, WithoutAClientNothingIsRequested) {
    AdvertWorld t;
    // An empty reference stands for a manager whose client was never set. The call then logs a
    // line instead of reaching the service.
    t.manager.example = Ref<AdvertClient>();
    t.manager.ShowFullScreanVideo();
    EXPECT_TRUE(t.adverts.Requests().empty());
    EXPECT_TRUE(t.log->Contains("ADManager has no advert client"));
}

// The client holds one video at a time. Loading again while it is held replaces the code, "0" by
// "7", without a second request; closing the video lets it go, and the next load is a real one.
TEST(AdvertClient, AHeldVideoIsNotLoadedAgainButTheLastCodeCounts) {
    AdvertWorld t;
    t.client.ShowRewardVideo();
    EXPECT_TRUE(t.adverts.Requests().empty()) << "nothing held, nothing shown";
    t.client.LoadRewardVideo("0");
    EXPECT_TRUE(t.client.HoldsRewardVideo());
    t.client.LoadRewardVideo("7");
    EXPECT_EQ(t.client.rewardCode, "7");
    t.client.ShowRewardVideo();
    EXPECT_EQ(t.adverts.Requests(), (Requests{"load rewarded", "show rewarded"}));
    t.adverts.Fire(RewardedEvent::Shown);
    t.adverts.Fire(RewardedEvent::Closed);
    EXPECT_FALSE(t.client.HoldsRewardVideo());
    // With nothing held this call is ignored, which is why the list below gains a load but no
    // second show.
    t.client.ShowRewardVideo();
    t.client.LoadRewardVideo("0");
    EXPECT_EQ(t.adverts.Requests(), (Requests{"load rewarded", "show rewarded", "load rewarded"}));
    EXPECT_EQ(t.client.rewardCode, "0");
}

// gold is the balance expected after the events, not the amount paid.
struct PayOutCase {
    const char* name;
    const char* code;
    std::vector<RewardedEvent> events;
    int gold;
};

class RewardedPayOut : public testing::TestWithParam<PayOutCase> {};

// The balance starts at 15. Code "0" with a Finished event adds 200 and gives 215; without
// Finished, or with code "1", it stays at 15. The video is let go in every case.
TEST_P(RewardedPayOut, OnlyCodeZeroWatchedToTheEndPaysTheShortageReward) {
    AdvertWorld t;
    Prefs::Install(nullptr);
    Prefs::SetInt("GameCredits", 15);
    t.w.Spawn("SkinsManager").Add<SkinsManager>();
    // Give the SkinsManager its first frame before any reward can arrive.
    t.w.RunFrames(1);
    t.client.LoadRewardVideo(GetParam().code);
    t.client.ShowRewardVideo();
    for (RewardedEvent e : GetParam().events) t.adverts.Fire(e);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), GetParam().gold);
    EXPECT_FALSE(t.client.HoldsRewardVideo());
}

INSTANTIATE_TEST_SUITE_P(
    Videos, RewardedPayOut,
    testing::Values(PayOutCase{"WatchedToTheEnd", "0", {RewardedEvent::Shown, RewardedEvent::Finished, RewardedEvent::Closed}, 215},
                    PayOutCase{"ClosedEarly", "0", {RewardedEvent::Shown, RewardedEvent::Closed}, 15},
                    PayOutCase{"AnotherCode", "1", {RewardedEvent::Shown, RewardedEvent::Finished, RewardedEvent::Closed}, 15}),
    CaseName{});

// The service outlives the client and still fires. After the frame that carries out the
// destruction, the world's client and manager references must not be used, so the test asks the
// world instead.
TEST(AdvertClient, EventsOfAGoneClientAreDropped) {
    AdvertWorld t;
    t.client.LoadRewardVideo("0");
    t.w.Destroy(t.object);
    t.w.RunFrames(1);
    t.adverts.Fire(RewardedEvent::Finished);
    t.adverts.Fire(RewardedEvent::Closed);
    EXPECT_EQ(t.w.FindAllOfType<AdvertClient>().size(), 0u);
}

}  // namespace
}  // namespace prowl::test
