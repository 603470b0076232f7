// The desktop host: its settings file (defaults, values, errors with their lines), the start-up
// answers, the exit, the rate-limited house advert on the cue "100", and the customer service.
#include "platform/DesktopHost.h"

#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/HouseAdverts.h"
#include "platform/PlatformToast.h"
#include "platform/PlayerSettings.h"
#include "platform/ScriptedAdverts.h"

namespace prowl::test {
namespace {

using Lines = std::vector<std::string>;

/// An advert service of the given kind, installed for the test's length.
template <class Service>
struct InstalledAdverts {
    // The member initialiser installs the service before the test body runs, and the reference
    // stays good until the destructor installs null. Declare this ahead of the host, so that the
    // host's first call already finds the service.
    Service& adverts = Install();
    ~InstalledAdverts() { Adverts::Install(nullptr); }
    static Service& Install() {
        auto made = std::make_unique<Service>();
        // The reference has to be taken before the move, because `made` is empty afterwards.
        Service& service = *made;
        Adverts::Install(std::move(made));
        return service;
    }
};

struct SettingsFile : testing::Test {
    ScratchDir dir;
    std::string path = dir / "host.toml";
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    // The same shared pointer goes to AddSink and RemoveSink. Debug is reached through static
    // calls, so a sink left behind would go on collecting the lines of later tests.
    void SetUp() override { Debug::AddSink(log); }
    void TearDown() override { Debug::RemoveSink(log); }
    DesktopHostSettings Load(const std::string& text) {
        WriteFile(path, text);
        return LoadDesktopHostSettings(path);
    }
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsOfABuildWithoutAStore) {
    DesktopHostSettings s = LoadDesktopHostSettings(dir / "none.toml");
    EXPECT_EQ(s.isShowShop, "0");
    EXPECT_EQ(s.isShowNotice, "1");
    EXPECT_EQ(s.isShowLog, "1");
    EXPECT_TRUE(s.bannerUrls.empty());
    // A missing file is a normal case and not an error, so nothing is logged.
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SettingsFile, ReadsTheSwitchesBannersAndAdverts) {
    // The switches are given as text, integer and boolean on purpose: 0 and false both come out as
    // the text "0", while an empty text stays empty and does not fall back to the default "1".
    DesktopHostSettings s = Load(R"(
[switches]
isShowShop = "1"
isShowNotice = 0
isShowAD = false
isShowLog = ""
[banners]
urls = ["http://127.0.0.1/a.png", "http://127.0.0.1/b.png"]
[adverts]
house_adverts = false
interval_seconds = 30
)");
    EXPECT_EQ(s.isShowShop, "1");
    EXPECT_EQ(s.isShowNotice, "0");
    EXPECT_EQ(s.isShowAD, "0");
    EXPECT_EQ(s.isShowLog, "");
    EXPECT_EQ(s.bannerUrls, (Lines{"http://127.0.0.1/a.png", "http://127.0.0.1/b.png"}));
    EXPECT_FALSE(s.houseAdverts);
    EXPECT_EQ(s.advertIntervalSeconds, 30);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SettingsFile, AMalformedFileIsReportedWithItsLineAndGivesTheDefaults) {
    // The third line has a key and no value, which breaks the syntax of the file as a whole.
    DesktopHostSettings s = Load("[switches]\nisShowShop = \"1\"\nisShowNotice = \n");
    EXPECT_EQ(s.isShowShop, "0");
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_NE(log->Lines()[0].find(path + " line 3:"), std::string::npos) << log->Lines()[0];
    EXPECT_NE(log->Lines()[0].find("using the defaults"), std::string::npos);
}

TEST_F(SettingsFile, BadValuesAndUnknownKeysAreReportedAndTheRestIsUsed) {
    DesktopHostSettings s = Load(R"([switches]
isShowShop = "1"
isShowNotice = [1]
isShowLogs = "0"
[banners]
urls = ["http://127.0.0.1/a.png", 7, "http://127.0.0.1/b|c.png"]
)");
    EXPECT_EQ(s.isShowShop, "1");
    // The array is refused, so this switch keeps its default "1" while its neighbour isShowShop is
    // still read.
    EXPECT_EQ(s.isShowNotice, "1");
    // The 7 is not a text, and the third address contains "|", the separator the host puts between
    // addresses when it sends them in one message.
    EXPECT_EQ(s.bannerUrls, Lines{"http://127.0.0.1/a.png"});
    Lines want{path + " line 3: isShowNotice must be", path + " line 4: unknown key switches.isShowLogs",
               path + " line 6: a banner address", path + " line 6: a banner address"};
    // The size is asserted because the loop indexes the log by the expected count.
    ASSERT_EQ(log->Lines().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NE(log->Lines()[i].find(want[i]), std::string::npos) << log->Lines()[i];
}

// One message from the host to the game. The argument is optional so that a message without one
// differs from a message with an empty text, and the defaulted comparison lets whole sequences be
// checked in order.
struct Posted {
    std::string object, method;
    std::optional<std::string> arg;
    bool operator==(const Posted&) const = default;
};

// Connects a host to callbacks that write into this object. They capture `this`, so the object
// must stay where it was built. Connect is called in the constructor body, when `posted` and
// `quits` already exist.
struct ConnectedHost {
    explicit ConnectedHost(DesktopHostSettings settings = {}) : host(std::move(settings)) {
        host.Connect({[this](std::string o, std::string m, std::optional<std::string> a) {
                          posted.push_back({std::move(o), std::move(m), std::move(a)});
                      },
                      [this] { ++quits; }});
        host.SetNow([this] { return now; });
    }
    DesktopHost host;
    std::vector<Posted> posted;
    int quits = 0;
    // The clock starts at its epoch and moves only when a test adds to it, so intervals are tested
    // without sleeping.
    DesktopHost::Clock::time_point now{};
};

/// A host with a house-advert interval of a minute, started: `CueAfter` moves its clock on
/// and sends it the cue "100".
struct CuedHost : ConnectedHost {
    CuedHost() : ConnectedHost(Settings()) { host.Call("qorToJava_initQuest", std::nullopt); }
    // Static because it is called for the base class's argument, before the derived object exists.
    static DesktopHostSettings Settings() {
        DesktopHostSettings settings;
        settings.advertIntervalSeconds = 60;
        return settings;
    }
    void CueAfter(int seconds) {
        // The clock moves before the cue is sent, and the steps add up: CueAfter(59) and then
        // CueAfter(2) puts the second cue at 61 seconds.
        now += std::chrono::seconds(seconds);
        host.Call("qorToJava_msg", "100");
    }
};

TEST(DesktopHost, AnswersTheAnnouncementWithItsSwitchesAddressesAndTheEnd) {
    DesktopHostSettings settings;
    settings.isShowShop = "1";
    settings.bannerUrls = {"http://127.0.0.1/a.png", "http://127.0.0.1/b.png"};
    ConnectedHost t(settings);
    t.host.Call("qorToJava_initQuest", std::nullopt);
    // The order counts: four switches, then the addresses joined by "|" into one argument, and the
    // end message last, without an argument. Only isShowShop was changed; the other three switches
    // show their default "1".
    const std::vector<Posted> want{{"OrvaPay", "javaToQor_isShowShop", "1"},
                                   {"OrvaPay", "javaToQor_isShowNotice", "1"},
                                   {"OrvaPay", "javaToQor_isShowAD", "1"},
                                   {"OrvaPay", "javaToQor_isShowLog", "1"},
                                   {"OrvaPay", "javaToQor_setUrl", "http://127.0.0.1/a.png|http://127.0.0.1/b.png"},
                                   {"OrvaPay", "javaToQor_InitEnd", std::nullopt}};
    EXPECT_EQ(t.posted, want);
    EXPECT_EQ(t.quits, 0);
}

TEST(DesktopHost, WithoutBannersSendsNoAddresses) {
    ConnectedHost t;
    t.host.Call("qorToJava_initQuest", std::nullopt);
    // Four switches and the end make five: an empty address list drops the setUrl message instead
    // of sending an empty one.
    ASSERT_EQ(t.posted.size(), 5u);
    EXPECT_EQ(t.posted.back().method, "javaToQor_InitEnd");
}

TEST(DesktopHost, ExitEndsTheGameAndOtherCallsReachNoOne) {
    ConnectedHost t;
    for (const char* method : {"qorToJava_showUrl", "qorToJava_clickUrl", "Move", "Reward"}) t.host.Call(method, "0");
    EXPECT_TRUE(t.posted.empty());
    EXPECT_EQ(t.quits, 0);
    t.host.Call("qorToJava_exit", std::nullopt);
    EXPECT_EQ(t.quits, 1);
}

TEST(DesktopHost, CustomerServiceShowsTheSupportAddressOnTheToast) {
    World world;
    PlayerSettings settings;
    settings.supportMail = "help@prowl.test";
    Settings::Install(settings);
    ConnectedHost t;
    t.host.Call("Service", std::nullopt);
    // The assertion leaves the test before the next line can dereference an empty result.
    ASSERT_TRUE(world.Service<PlatformToast>().Current());
    EXPECT_EQ(world.Service<PlatformToast>().Current()->text, "联系客服请写信至 help@prowl.test");
    EXPECT_TRUE(t.posted.empty());
    // The settings are installed globally, so the test's address is replaced before other tests
    // run.
    Settings::Install({});
}

// With a 60 second interval the cues fall at 59, 61, 91 and 122 seconds. The first is too early,
// the second shows, the third comes 30 seconds after that advert and the last 61 seconds after it.
// An advert shown adds two requests, a load and a show, hence the counts 2 and 4.
TEST(DesktopHost, TheCueShowsAHouseAdvertAtMostOncePerInterval) {
    InstalledAdverts<ScriptedAdverts> installed;
    ScriptedAdverts& adverts = installed.adverts;
    CuedHost t;
    t.CueAfter(59);
    EXPECT_TRUE(adverts.Requests().empty()) << "none in the first interval";
    t.CueAfter(2);
    EXPECT_EQ(adverts.Requests(), (Lines{"load fullscreen", "show fullscreen"}));
    t.CueAfter(30);
    // A message other than "100" adds no request.
    t.host.Call("qorToJava_msg", "7");
    EXPECT_EQ(adverts.Requests().size(), 2u);
    t.CueAfter(31);
    EXPECT_EQ(adverts.Requests().size(), 4u);
}

// The cue of a run's first frame comes over play: the house adverts show nothing then, and
// the interval is left for the next cue (a pause), which shows one.
TEST(DesktopHost, ACueOverPlaySpendsNothingOfTheInterval) {
    InstalledAdverts<HouseAdverts> installed;
    HouseAdverts& adverts = installed.adverts;
    bool moment = false;
    adverts.SetMomentCheck([&] { return moment; });
    // The house adverts have their own interval besides the host's. Running it off here leaves the
    // host's 60 seconds as the only limit under test.
    adverts.Tick(HouseAdverts::FullScreenEvery);
    CuedHost t;
    t.CueAfter(61);
    EXPECT_FALSE(adverts.Waiting());
    moment = true;
    // This cue comes at 66 seconds. Had the one at 61 used up the interval, the next advert could
    // not come before 121.
    t.CueAfter(5);
    EXPECT_TRUE(adverts.Waiting());
    // The accepted advert first waits MomentSeconds into the moment; only then does Waiting turn
    // into Current.
    adverts.Tick(HouseAdverts::MomentSeconds);
    EXPECT_TRUE(adverts.Current());
}

TEST(DesktopHost, TheMissionVideoWatchedToItsEndPaysItsCoins) {
    // Both methods must end in the same RewardCoins message. Service and host are built anew in
    // each round, so no advert or message carries over.
    for (const char* method : {"Reward", "Reward3"}) {
        InstalledAdverts<HouseAdverts> installed;
        HouseAdverts& adverts = installed.adverts;
        ConnectedHost t;
        t.host.Call(method, std::nullopt);
        ASSERT_TRUE(adverts.Current()) << method;
        EXPECT_TRUE(t.posted.empty());
        // The extra 0.01 carries the video past its end; until then nothing has been posted.
        adverts.Tick(HouseAdverts::RewardedSeconds + 0.01);
        EXPECT_EQ(t.posted, (std::vector<Posted>{{"MenuSceneHandler", "RewardCoins", std::nullopt}})) << method;
    }
}

TEST(DesktopHost, HouseAdvertsCanBeSwitchedOff) {
    InstalledAdverts<ScriptedAdverts> installed;
    ScriptedAdverts& adverts = installed.adverts;
    DesktopHostSettings settings;
    settings.houseAdverts = false;
    // A zero interval leaves no time to wait for, so the empty request list is down to the
    // houseAdverts switch.
    settings.advertIntervalSeconds = 0;
    ConnectedHost t(settings);
    t.host.Call("qorToJava_msg", "100");
    EXPECT_TRUE(adverts.Requests().empty());
}

}  // namespace
}  // namespace prowl::test
