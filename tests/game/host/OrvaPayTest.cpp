// OrvaPay: the start-up announcement, the calls both ways with their log lines, addresses, the
// logging switch, the singleton rule and failing host methods.
#include "game/host/OrvaPay.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/CaseName.h"
#include "game/host/HostFixture.h"

namespace prowl::test {
namespace {

using Lines = std::vector<std::string>;

// Building the bridge calls nothing; the first frame does. That one call is never repeated during
// the wait, and isInit() turns true only when the host reports back.
TEST(OrvaPay, AnnouncesItselfOnItsFirstFrameAndWaitsForTheHost) {
    BridgeWorld t;
    EXPECT_TRUE(t.host.Calls().empty());
    t.Frames(1);
    EXPECT_EQ(t.host.Calls(), (std::vector<HostCall>{{"qorToJava_initQuest", std::nullopt}}));
    EXPECT_EQ(t.log->Lines(), (Lines{"OrvaPay qorToJava_initQuest =Quen= 游戏层初始化",
                                     "OrvaPay qorToJava_initQuest and msg is "}));
    // A host that never reports the end of its start-up leaves the bridge waiting for good.
    t.Frames(300);
    EXPECT_FALSE(t.bridge.isInit());
    EXPECT_EQ(t.host.Calls().size(), 1u);
    // HostCalls() queues the call and runs the frame that delivers it, so the result can be read
    // straight away.
    t.HostCalls("javaToQor_InitEnd");
    EXPECT_TRUE(t.bridge.isInit());
}

// expected holds the method and its argument as the host receives them. An empty optional means a
// call without an argument, which differs from one with an empty text.
struct GameCall {
    const char* name;
    std::function<void(OrvaPay&)> call;
    const char* ownLine;
    HostCall expected;
};

class GameToHost : public testing::TestWithParam<GameCall> {};

// The first frame's announcement is cleared from both the host's record and the log, so exactly
// one call and two lines remain to compare.
TEST_P(GameToHost, LogsItsLineThenTheHostCall) {
    BridgeWorld t;
    t.Frames(1);
    t.host.Clear();
    t.log->Clear();
    GetParam().call(t.bridge);
    EXPECT_EQ(t.host.Calls(), std::vector<HostCall>{GetParam().expected});
    // The second line is built from the expected call: "100" gives "OrvaPay qorToJava_msg and msg
    // is 100". Without an argument the line ends in the space after "is".
    const std::string second = "OrvaPay " + GetParam().expected.method + " and msg is " +
                               GetParam().expected.arg.value_or("");
    EXPECT_EQ(t.log->Lines(), (Lines{GetParam().ownLine, second}));
}

// The numbers reach the host as text, 2 as "2". The two address calls log without a space after
// "OrvaPay", and the comparison is exact, so the rows spell it that way.
INSTANTIATE_TEST_SUITE_P(
    Calls, GameToHost,
    testing::Values(
        GameCall{"Msg", [](OrvaPay& b) { b.qorToJava_msg("100"); }, "OrvaPay qorToJava_msg == 100", {"qorToJava_msg", "100"}},
        GameCall{"Exit", [](OrvaPay& b) { b.qorToJava_exit(); }, "OrvaPay qorToJava_exit", {"qorToJava_exit", std::nullopt}},
        GameCall{"ShowUrl", [](OrvaPay& b) { b.qorToJava_showUrl(2); }, "OrvaPayqorToJava_showUrl 2", {"qorToJava_showUrl", "2"}},
        GameCall{"ClickUrl", [](OrvaPay& b) { b.qorToJava_clickUrl(0); }, "OrvaPayqorToJava_clickUrl 0", {"qorToJava_clickUrl", "0"}}),
    CaseName{});

// field reads back the member that the method fills, so one test body can serve members with
// different names.
struct HostCallCase {
    const char* name;
    const char* method;
    const char* arg;
    const char* line;
    std::function<std::string(const OrvaPay&)> field;
};

class HostToGame : public testing::TestWithParam<HostCallCase> {};

// The bridge keeps the text unchanged, "yes" as well as "1", and logs one line for it.
TEST_P(HostToGame, StoresTheTextAsItComesAndLogsIt) {
    BridgeWorld t;
    t.Frames(1);
    t.log->Clear();
    // A C string always makes a filled optional here, so the "NoticeEmpty" row sends an empty text
    // and not a call without an argument.
    t.HostCalls(GetParam().method, GetParam().arg);
    EXPECT_EQ(GetParam().field(t.bridge), GetParam().arg);
    EXPECT_EQ(t.log->Lines(), Lines{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Switches, HostToGame,
    testing::Values(
        HostCallCase{"Notice", "javaToQor_isShowNotice", "1", "OrvaPay javaToQor_isShowNotice == 1",
                     [](const OrvaPay& b) { return b.isShowNotice; }},
        // The empty text counts as on: only "0" is off, and the bridge checks nothing.
        HostCallCase{"NoticeEmpty", "javaToQor_isShowNotice", "", "OrvaPay javaToQor_isShowNotice == ",
                     [](const OrvaPay& b) { return b.isShowNotice; }},
        HostCallCase{"Shop", "javaToQor_isShowShop", "yes", "OrvaPay javaToQor_isShowShop == yes",
                     [](const OrvaPay& b) { return b.isShowShop; }},
        HostCallCase{"Advert", "javaToQor_isShowAD", "0", "OrvaPayjavaToQor_haveisShowAD == 0",
                     [](const OrvaPay& b) { return b.isShowAD; }}),
    CaseName{});

// The first text splits at "|" into four pieces, two of them empty, so two addresses are stored. A
// later call adds to the list instead of replacing it, and a lone "|" adds nothing.
TEST(OrvaPay, AddressListsSkipEmptyPiecesAndAppend) {
    BridgeWorld t;
    t.Frames(1);
    t.log->Clear();
    t.HostCalls("javaToQor_setUrl", "http://a/1.png||http://b/2.png|");
    EXPECT_EQ(t.bridge.ImaUrl(), (Lines{"http://a/1.png", "http://b/2.png"}));
    // The whole text is logged first, then a start line, then one line for each address kept;
    // empty pieces leave no line.
    EXPECT_EQ(t.log->Lines(), (Lines{"OrvaPayjavaToQor_setUrl http://a/1.png||http://b/2.png|", "OrvaPay开始传入URL",
                                     "OrvaPay 传入URL为 http://a/1.png", "OrvaPay 传入URL为 http://b/2.png"}));
    t.HostCalls("javaToQor_setUrl", "http://c/3.png");
    EXPECT_EQ(t.bridge.ImaUrl(), (Lines{"http://a/1.png", "http://b/2.png", "http://c/3.png"}));
    t.HostCalls("javaToQor_setUrl", "|");
    EXPECT_EQ(t.bridge.ImaUrl().size(), 3u);
}

struct LogSwitchCase {
    const char* name;
    const char* text;
    bool loggingAfter;
};

class LogSwitch : public testing::TestWithParam<LogSwitchCase> {};

// The switch works in two steps. The host's text is stored when it comes, and logging changes only
// when the start-up ends. The scripted host's destructor turns logging on again, so the "Zero" row
// does not silence the tests after it.
TEST_P(LogSwitch, OnlyZeroSwitchesLoggingOffOnceTheHostIsDone) {
    BridgeWorld t;
    t.Frames(1);
    t.HostCalls("javaToQor_isShowLog", GetParam().text);
    EXPECT_EQ(t.log->Lines().back(), std::string("OrvaPayjavaToQor_isShowLog == ") + GetParam().text);
    EXPECT_TRUE(Debug::Enabled()) << "the switch waits for the end of the host's start-up";
    t.HostCalls("javaToQor_InitEnd");
    // This line is there in the "Zero" row too, so the bridge logs the call before it switches
    // logging off.
    EXPECT_EQ(t.log->Lines().back(), "OrvaPayjavaToQor_InitEnd");
    EXPECT_EQ(Debug::Enabled(), GetParam().loggingAfter);
    EXPECT_EQ(t.bridge.isShowLog, GetParam().loggingAfter);
    EXPECT_TRUE(t.bridge.isInit());
}

// The comparison is with exactly "0". "false", the empty text and "0 " with a trailing space all
// leave logging on.
INSTANTIATE_TEST_SUITE_P(Texts, LogSwitch,
                         testing::Values(LogSwitchCase{"Zero", "0", false}, LogSwitchCase{"One", "1", true},
                                         LogSwitchCase{"False", "false", true}, LogSwitchCase{"Empty", "", true},
                                         LogSwitchCase{"ZeroSpace", "0 ", true}),
                         CaseName{});

// The "0" comes after the first end of start-up, so nothing applies it until the second one does.
// The bridge counts as started throughout.
TEST(OrvaPay, ASecondInitEndOnlyReappliesTheLoggingSwitch) {
    BridgeWorld t;
    t.Frames(1);
    t.HostCalls("javaToQor_InitEnd");
    t.HostCalls("javaToQor_isShowLog", "0");
    t.HostCalls("javaToQor_InitEnd");
    EXPECT_FALSE(Debug::Enabled());
    EXPECT_TRUE(t.bridge.isInit());
}

// The first bridge is given state from the host, then taken through a scene that builds a second
// bridge and one that builds none. Its texts, addresses and started flag have to come through
// both.
TEST(OrvaPay, ASecondBridgeRemovesItselfAndTheFirstSurvivesSceneChanges) {
    BridgeWorld t;
    SceneManager::Register({"BridgeAgain", [](Scene& s) { s.Spawn("OrvaPay").Add<OrvaPay>(); }, {}});
    SceneManager::Register({"Elsewhere", [](Scene&) {}, {}});
    t.Frames(1);
    t.HostCalls("javaToQor_isShowShop", "1");
    t.HostCalls("javaToQor_setUrl", "http://a/1.png");
    t.HostCalls("javaToQor_InitEnd");
    // Clear the record, so that any call found after the load could only be an announcement by the
    // copy.
    t.host.Clear();

    t.w.Scenes().LoadScene("BridgeAgain");
    // Two frames leave time for the scene to load and for the copy to remove itself.
    t.Frames(2);
    EXPECT_EQ(t.w.FindAllOfType<OrvaPay>().size(), 1u);
    EXPECT_EQ(OrvaPay::Instance.Get(), &t.bridge);
    EXPECT_TRUE(t.host.Calls().empty()) << "the copy announces nothing";
    // Both bridges sit on objects named "OrvaPay", and host calls are addressed by that name. This
    // shows that the call reaches the bridge that stayed.
    t.HostCalls("javaToQor_isShowNotice", "1");
    EXPECT_EQ(t.bridge.isShowNotice, "1");

    t.w.Scenes().LoadScene("Elsewhere");
    t.Frames(1);
    EXPECT_EQ(OrvaPay::Instance.Get(), &t.bridge);
    EXPECT_EQ(t.bridge.isShowShop, "1");
    EXPECT_EQ(t.bridge.ImaUrl(), Lines{"http://a/1.png"});
    EXPECT_TRUE(t.bridge.isInit());
}

// The host's error passes through the bridge to the caller, and the stored switch and the start-up
// state stay as they were.
TEST(OrvaPay, AFailingHostMethodReachesTheCallerAndChangesNothing) {
    BridgeWorld t;
    t.Frames(1);
    t.HostCalls("javaToQor_isShowShop", "1");
    t.host.FailOn("qorToJava_msg");
    EXPECT_THROW(t.bridge.qorToJava_msg("100"), HostCallError);
    // The failed call is still in the host's record: it was made, and the error came from the
    // host's side.
    EXPECT_EQ(t.host.Calls().back(), (HostCall{"qorToJava_msg", "100"}));
    EXPECT_EQ(t.bridge.isShowShop, "1");
    EXPECT_FALSE(t.bridge.isInit());
    // The bridge works on for the methods that do not fail.
    t.bridge.qorToJava_exit();
    EXPECT_EQ(t.host.Calls().back(), (HostCall{"qorToJava_exit", std::nullopt}));
}

TEST(OrvaPay, ExitOnlyAsksTheHost) {
    BridgeWorld t;
    t.Frames(1);
    // The name is copied, so a later scene change could not alter the value it is compared with.
    const std::string scene = t.w.Scenes().ActiveSceneName();
    t.bridge.qorToJava_exit();
    t.Frames(5);
    EXPECT_TRUE(t.host.Called("qorToJava_exit"));
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), scene);
    EXPECT_EQ(Find("OrvaPay"), &t.bridge.Object());
    // One frame before the exit call and five after it: the world went on running, since ending
    // the game is left to the host.
    EXPECT_EQ(t.w.Time().frameCount, 6u);
}

}  // namespace
}  // namespace prowl::test
