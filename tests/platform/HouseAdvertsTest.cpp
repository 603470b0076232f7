// The house adverts: one at a time, their lengths, when they may be closed, and the rewarded
// video's events, paid only when it ran to its end.
#include "platform/HouseAdverts.h"

#include <gtest/gtest.h>

#include <vector>

namespace prowl::test {
namespace {

/// The service with its events recorded; Seconds ticks it in steps of 0.1 s, as frames do.
struct Recorded {
    HouseAdverts service;
    std::vector<RewardedEvent> events;
    Recorded() {
        service.SetRewardedListener([this](RewardedEvent e) { events.push_back(e); });
    }
    HouseAdverts* operator->() { return &service; }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) service.Tick(0.1);
        service.Tick(1e-6);  // past the rounding of the steps
    }
    /// The game's request for a full-screen video, and the wait into its moment.
    void Request() {
        service.LoadFullScreenVideo();
        service.ShowFullScreenVideo();
        Seconds(HouseAdverts::MomentSeconds);
    }
};

constexpr double Moment = HouseAdverts::MomentSeconds;

TEST(HouseAdverts, FullScreenVideosComeAtMostOncePerInterval) {
    Recorded ads;
    ads.Request();
    EXPECT_FALSE(ads->Current()) << "none in the first minutes of play";
    ads.Seconds(HouseAdverts::FullScreenEvery - Moment);
    ads.Request();
    ASSERT_TRUE(ads->Current());
    ads.Seconds(HouseAdverts::FullScreenSeconds);
    ads.Request();
    EXPECT_FALSE(ads->Current());
    ads.Seconds(HouseAdverts::FullScreenEvery - HouseAdverts::FullScreenSeconds - Moment);
    ads.Request();
    EXPECT_TRUE(ads->Current());
}

TEST(HouseAdverts, AFullScreenVideoShowsOnlyOnceLoadedAndClosesAfterItsFirstSeconds) {
    Recorded ads;
    ads.Seconds(HouseAdverts::FullScreenEvery);
    ads->ShowFullScreenVideo();
    ads.Seconds(Moment);
    EXPECT_FALSE(ads->Current()) << "nothing loaded, nothing shown";
    ads.Request();
    ASSERT_TRUE(ads->Current());
    EXPECT_EQ(ads->Current()->kind, HouseAdverts::Kind::FullScreenVideo);
    EXPECT_FALSE(ads->Current()->closable);
    ads->Close();
    EXPECT_TRUE(ads->Current()) << "too early to close";
    ads.Seconds(3);
    EXPECT_TRUE(ads->Current()->closable);
    ads->Close();
    EXPECT_FALSE(ads->Current());
    // The load went with the advert shown.
    ads->ShowFullScreenVideo();
    ads.Seconds(Moment);
    EXPECT_FALSE(ads->Current());
    EXPECT_TRUE(ads.events.empty());
}

TEST(HouseAdverts, AnAdvertEndsByItselfAndTheNextCardFollows) {
    Recorded ads;
    ads.Seconds(HouseAdverts::FullScreenEvery);
    ads->LoadSplash();
    ASSERT_TRUE(ads->Current());
    EXPECT_TRUE(ads->Current()->closable);
    const int first = ads->Current()->card;
    ads.Request();
    EXPECT_EQ(ads->Current()->kind, HouseAdverts::Kind::Splash) << "one at a time";
    ads.Seconds(HouseAdverts::SplashSeconds - Moment);
    EXPECT_FALSE(ads->Current());
    ads->ShowFullScreenVideo();   // still loaded
    ads.Seconds(Moment);
    ASSERT_TRUE(ads->Current());
    EXPECT_EQ(ads->Current()->card, first + 1);
    ads.Seconds(HouseAdverts::FullScreenSeconds);
    EXPECT_FALSE(ads->Current());
}

// The game asks for full-screen videos on its own: over play they show nothing, and at a
// moment (a pause, a death) they wait a second into it and give up when it ends first. What
// the player asks for, a rewarded video, comes at once and takes the place of one waiting.
TEST(HouseAdverts, AFullScreenVideoComesOnlyAtAMomentThatLastsItsWait) {
    Recorded ads;
    bool moment = false;
    ads->SetMomentCheck([&] { return moment; });
    ads.Seconds(HouseAdverts::FullScreenEvery);
    ads.Request();
    EXPECT_FALSE(ads->Current()) << "asked over play";
    EXPECT_FALSE(ads->Waiting());

    moment = true;
    ads->LoadFullScreenVideo();
    ads->ShowFullScreenVideo();
    EXPECT_TRUE(ads->Waiting());
    ads.Seconds(Moment / 2);
    EXPECT_FALSE(ads->Current()) << "the panel shows first";
    moment = false;
    ads.Seconds(Moment);
    EXPECT_FALSE(ads->Current()) << "the moment ended first";
    EXPECT_FALSE(ads->Waiting());

    moment = true;
    ads.Request();
    ASSERT_TRUE(ads->Current());
    ads.Seconds(HouseAdverts::FullScreenSeconds + HouseAdverts::FullScreenEvery);

    ads->LoadFullScreenVideo();
    ads->ShowFullScreenVideo();
    ads->LoadRewardedVideo();
    moment = false;
    ads->ShowRewardedVideo();
    ads.Seconds(Moment);
    ASSERT_TRUE(ads->Current());
    EXPECT_EQ(ads->Current()->kind, HouseAdverts::Kind::RewardedVideo);
    EXPECT_FALSE(ads->Waiting());
}

TEST(HouseAdverts, ARewardedVideoClosedEarlyReportsNoFinish) {
    Recorded ads;
    ads->ShowRewardedVideo();
    EXPECT_FALSE(ads->Current());
    ads->LoadRewardedVideo();
    ads->ShowRewardedVideo();
    ASSERT_TRUE(ads->Current());
    EXPECT_TRUE(ads->Current()->closable);
    ads.Seconds(HouseAdverts::RewardedSeconds - 1);
    ads->Close();
    EXPECT_FALSE(ads->Current());
    EXPECT_EQ(ads.events, (std::vector<RewardedEvent>{RewardedEvent::Loaded, RewardedEvent::Shown, RewardedEvent::Closed}));
}

TEST(HouseAdverts, ARewardedVideoWatchedToTheEndPaysThenSaysSoAndCloses) {
    Recorded ads;
    ads->LoadSplash();
    ads->LoadRewardedVideo();
    ads->ShowRewardedVideo();
    EXPECT_EQ(ads->Current()->kind, HouseAdverts::Kind::RewardedVideo) << "it takes the splash's place";
    ads.Seconds(HouseAdverts::RewardedSeconds);
    ASSERT_TRUE(ads->Current());
    EXPECT_TRUE(ads->Current()->rewarded);
    EXPECT_EQ(ads.events.back(), RewardedEvent::Finished);
    ads.Seconds(HouseAdverts::RewardedThanksSeconds);
    EXPECT_FALSE(ads->Current());
    EXPECT_EQ(ads.events, (std::vector<RewardedEvent>{RewardedEvent::Loaded, RewardedEvent::Shown, RewardedEvent::Finished,
                                                      RewardedEvent::Closed}));
}

TEST(HouseAdverts, TheHostsOwnRewardedVideoPaysTheHostAndTellsTheGameNothing) {
    Recorded ads;
    int paid = 0;
    ads->ShowRewardedVideoFor([&] { ++paid; });
    ads.Seconds(HouseAdverts::RewardedSeconds - 2);
    ads->Close();
    EXPECT_EQ(paid, 0) << "closed early";
    ads->ShowRewardedVideoFor([&] { ++paid; });
    ads.Seconds(HouseAdverts::RewardedSeconds);
    EXPECT_EQ(paid, 1);
    ads.Seconds(HouseAdverts::RewardedThanksSeconds);
    EXPECT_FALSE(ads->Current());
    EXPECT_TRUE(ads.events.empty());
}

}  // namespace
}  // namespace prowl::test
