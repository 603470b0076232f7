// Exit status of the game: 2 for any input or output it could not use, never 0 or the failed-expectation 1.
#include <gtest/gtest.h>

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/ScratchDir.h"

namespace prowl {
namespace {

int Game(std::vector<std::string> args) {
    args.insert(args.begin(), "prowl");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return RunApplication(static_cast<int>(argv.size()), argv.data());
}

// A terminal or pipe that takes nothing, as a closed or full standard output.
struct RefusingOutput : std::streambuf {
    int_type overflow(int_type) override { return traits_type::eof(); }
};

class ExitStatus : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.Ok()); }
    test::ScratchDir dir;
};

TEST_F(ExitStatus, AScenarioThatIsADirectoryIsBadInput) {
    EXPECT_EQ(Game({"--headless", "--fresh", "--scenario", dir.Path().string()}), 2);
}

TEST_F(ExitStatus, AReportThatCannotBeWrittenIsNotASuccess) {
    const std::string scenario = dir / "ok.scn";
    test::WriteFile(scenario, "scene Sandbox\nexpect scene Sandbox\n");
    ASSERT_EQ(Game({"--headless", "--fresh", "--scenario", scenario}), 0);
    RefusingOutput refusing;
    std::streambuf* terminal = std::cout.rdbuf(&refusing);
    const int status = Game({"--headless", "--fresh", "--scenario", scenario});
    std::cout.rdbuf(terminal);
    std::cout.clear();
    EXPECT_EQ(status, 2);
}

// Under AddressSanitizer the GL drivers' leftovers would fail the leak check of this program.
#if PROWL_HAS_DESKTOP && !defined(__SANITIZE_ADDRESS__)
TEST_F(ExitStatus, AScreenshotThatCannotBeWrittenIsBadOutput) {
    EXPECT_EQ(Game({"--fresh", "--scene", "Sandbox", "--frames", "1", "--size", "64x48", "--screenshot",
                   dir / "no/such/folder/shot.png"}),
              2);
}
#endif

}  // namespace
}  // namespace prowl
