// Host activities: call recording, scripted failures, and the Host facade.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/DesktopHost.h"
#include "platform/HostActivity.h"
#include "platform/ScriptedHost.h"

namespace prowl {
namespace {

// Checks how calls to the host are recorded, made to fail and passed to an installed host. A
// ScriptedHost notes each call as a method with an optional argument and throws for the methods
// named through FailOn. Callers reach the current host through Host::Activity(), which is shared
// static state, so the HostFacade fixture installs null after each of its tests.
TEST(ScriptedHost, RecordsEveryCallInOrder) {
    ScriptedHost host;
    host.Call("qorToJava_initQuest", std::nullopt);
    host.Call("qorToJava_msg", "100");
    host.Call("qorToJava_showUrl", "");
    host.Call("qorToJava_msg", "100");
    const std::vector<HostCall> expected = {
        {"qorToJava_initQuest", std::nullopt},
        {"qorToJava_msg", "100"},
        {"qorToJava_showUrl", ""},
        {"qorToJava_msg", "100"},
    };
    EXPECT_EQ(host.Calls(), expected);
    host.Clear();
    EXPECT_TRUE(host.Calls().empty());
}

TEST(ScriptedHost, CalledMatchesTheMethodAndAnExactArgumentWhenGiven) {
    ScriptedHost host;
    host.Call("qorToJava_msg", "100");
    host.Call("qorToJava_exit", std::nullopt);
    EXPECT_TRUE(host.Called("qorToJava_msg"));
    EXPECT_TRUE(host.Called("qorToJava_msg", "100"));
    // "10" is the beginning of "100", so this shows that arguments are compared whole.
    EXPECT_FALSE(host.Called("qorToJava_msg", "10"));
    EXPECT_FALSE(host.Called("qorToJava_msg", ""));
    EXPECT_TRUE(host.Called("qorToJava_exit"));
    EXPECT_FALSE(host.Called("qorToJava_exit", "")) << "no argument is not the empty argument";
    EXPECT_FALSE(host.Called("Reward"));
}

TEST(ScriptedHost, AFailingMethodThrowsAfterTheCallIsRecorded) {
    ScriptedHost host;
    host.FailOn("Reward");
    EXPECT_THROW(host.Call("Reward", std::nullopt), HostCallError);
    // "Reward1" begins with the failing name and still succeeds: method names are matched whole
    // too.
    EXPECT_NO_THROW(host.Call("Reward1", std::nullopt));
    // Catching the base class shows that callers can handle the failure as a std::runtime_error
    // whose text names the method.
    try {
        host.Call("Reward", "x");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Reward"), std::string::npos) << e.what();
    }
    const std::vector<HostCall> expected = {{"Reward", std::nullopt}, {"Reward1", std::nullopt}, {"Reward", "x"}};
    EXPECT_EQ(host.Calls(), expected);
}

TEST(DesktopHost, NeverFails) {
    DesktopHost host;
    // Connect was never called, so there is no quit callback, and the exit must still return
    // normally.
    EXPECT_NO_THROW(host.Call("qorToJava_exit", std::nullopt));
    EXPECT_NO_THROW(host.Call("Service", "anything"));
}

class HostFacade : public testing::Test {
protected:
    void TearDown() override { Host::Install(nullptr); }
};

TEST_F(HostFacade, DefaultsToTheDesktopHost) {
    // Installing null selects the default host. The pointer form of the cast gives null for any
    // other type instead of throwing.
    Host::Install(nullptr);
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Host::Activity()), nullptr);
}

TEST_F(HostFacade, CallsReachTheInstalledHostAndItsFailureTravelsToTheCaller) {
    auto scripted = std::make_unique<ScriptedHost>();
    // Taken before the move; the facade keeps the host alive until TearDown.
    ScriptedHost& host = *scripted;
    host.FailOn("Move");
    Host::Install(std::move(scripted));
    Host::Activity().Call("qorToJava_msg", "100");
    EXPECT_THROW(Host::Activity().Call("Move", std::nullopt), HostCallError);
    EXPECT_TRUE(host.Called("qorToJava_msg", "100"));
    EXPECT_TRUE(host.Called("Move"));
}

}  // namespace
}  // namespace prowl
