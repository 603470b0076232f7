// The scenario command `call` and the selector `type:Class`: a named operation runs on the
// object found (of one class, or of every behaviour that has it), and a missing object,
// class or operation fails the step with the reason.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/ScratchDir.h"

namespace prowl {
namespace {

struct Played {
    int status = 0;
    std::string report;
};

// Runs the whole application inside the test process and catches its standard output as the
// report.
Played Play(const std::string& scenario) {
    test::ScratchDir dir;
    const std::string path = dir / "call.scn";
    test::WriteFile(path, scenario);
    std::vector<std::string> args{"prowl", "--headless", "--fresh", "--scenario", path};
    // These pointers lead into the strings of args, which must therefore not be changed or resized
    // until the run is over.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out;
    std::streambuf* terminal = std::cout.rdbuf(out.rdbuf());
    const int status = RunApplication(static_cast<int>(argv.size()), argv.data());
    // Has to happen before the return: out is local, and std::cout would otherwise keep writing to
    // a destroyed buffer.
    std::cout.rdbuf(terminal);
    return {status, out.str()};
}

TEST(ScenarioCall, RunsTheOperationOnTheObjectFoundByNameOrType) {
    // The ticker counts its ticks, so each expected number proves that the call just before it ran
    // exactly once. The third goes through a button press, and the last names no class. Only the
    // four expect lines add to the passed count; calls that succeed do not.
    Played p = Play(
        "scene Sandbox\nframes 1\n"
        "call Clock Ticker.Tick\nexpect log \"Sandbox tick 1\"\n"
        "call type:Ticker Ticker.Tick\nexpect log \"Sandbox tick 2\"\n"
        "call TickBt Button.Press\nexpect log \"Sandbox tick 3\"\n"
        "call Clock Tick\nexpect log \"Sandbox tick 4\"\n");
    EXPECT_EQ(p.status, 0) << p.report;
    EXPECT_NE(p.report.find("4 passed, 0 failed"), std::string::npos) << p.report;
}

TEST(ScenarioCall, FailsWithTheReasonWhenTheObjectOrOperationIsMissing) {
    Played p = Play(
        "scene Sandbox\nframes 1\n"
        "call NoSuchThing Ticker.Tick\n"
        "call type:NoSuchClass Ticker.Tick\n"
        "call Clock Button.Press\n"
        "call Clock Ticker.Untick\n"
        "call Clock Ticker.Tick extra\n"
        "call Clock Untick\n");
    // A failed call does not end the run: all six are tried and counted, and the status is 1 for
    // failed steps, not the 2 of bad input.
    EXPECT_EQ(p.status, 1);
    for (const char* reason : {"(got no active NoSuchThing)", "(got no active type:NoSuchClass)", "(got no Button on Clock)",
                               "(got Ticker has no operation Untick)", "(got Ticker.Tick takes no argument)",
                               "(got nothing on Clock takes Untick)"})
        EXPECT_NE(p.report.find(reason), std::string::npos) << reason << "\n" << p.report;
    EXPECT_NE(p.report.find("0 passed, 6 failed"), std::string::npos) << p.report;
}

}  // namespace
}  // namespace prowl
