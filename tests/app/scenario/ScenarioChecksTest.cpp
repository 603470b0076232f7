// Scenario files: numbers that would never end a run are bad input, told with file and line.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/scenario/ScenarioScript.h"

namespace prowl {
namespace {

struct LineCase {
    const char* name;
    const char* line;
    const char* error;  // empty: the line is good
};
class ScenarioLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScenarioLine, IsCheckedBeforeAnythingRuns) {
    const LineCase& c = GetParam();
    ScenarioParseResult parsed = ParseScenarioText("t.scn", std::string("fresh\n") + c.line + "\n");
    if (*c.error == '\0') {
        EXPECT_TRUE(parsed.script) << parsed.error;
        return;
    }
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error, std::string("t.scn:2: ") + c.error);
}

// Both ends of each range are allowed. As a float 1e-300 becomes 0 and 1e-45 stays barely above
// it, so testing for zero alone would miss the second. A nan compares false with everything, so it
// slips past checks of the form "below the least or above the most". Messages quote the number as
// written, and the arguments of place are counted from the object's name, which makes x argument
// 2.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioLine, testing::Values(
    LineCase{"SmallestFrameTime", "dt 0.0001", ""},
    LineCase{"LongestFrameTime", "dt 1", ""},
    LineCase{"FrameTimeZeroAsAFloat", "dt 1e-300", "dt: argument 1 must be a frame time from 0.0001 to 1 seconds, not 1e-300"},
    LineCase{"FrameTimeTiny", "dt 1e-45", "dt: argument 1 must be a frame time from 0.0001 to 1 seconds, not 1e-45"},
    LineCase{"FrameTimeZero", "dt 0", "dt: argument 1 must be a frame time from 0.0001 to 1 seconds, not 0"},
    LineCase{"FrameTimeNegative", "dt -0.1", "dt: argument 1 must be a frame time from 0.0001 to 1 seconds, not -0.1"},
    LineCase{"FrameTimeNotANumber", "dt nan", "dt: argument 1 must be a frame time from 0.0001 to 1 seconds, not nan"},
    LineCase{"NoSeconds", "seconds 0", ""},
    LineCase{"ADay", "seconds 86400", ""},
    LineCase{"SecondsForever", "seconds inf", "seconds: argument 1 must be seconds from 0 to 86400, not inf"},
    LineCase{"SecondsPastADay", "seconds 1e300", "seconds: argument 1 must be seconds from 0 to 86400, not 1e300"},
    LineCase{"SecondsBack", "seconds -1", "seconds: argument 1 must be seconds from 0 to 86400, not -1"},
    LineCase{"PlaceAtNotANumber", "place Predator nan 0 0", "place: argument 2 must be a finite number, not nan"},
    LineCase{"PlaceAtInfinity", "place Predator 0 -inf 0", "place: argument 3 must be a finite number, not -inf"}),
    [](const auto& p) { return std::string(p.param.name); });

// The option --dt refuses the same sort of values as the dt line of a scenario, including 2, which
// is finite but longer than a second. The good value shows that the option itself is accepted and
// reaches the options.
TEST(CommandLine, FrameTimesThatWouldNeverEndARunAreBadArguments) {
    for (const char* dt : {"1e-45", "1e-300", "0", "inf", "nan", "2"})
        EXPECT_NE(ParseCommandLine({"--headless", "--dt", dt}).error, "") << dt;
    ParsedCommandLine good = ParseCommandLine({"--headless", "--dt", "0.02"});
    EXPECT_EQ(good.error, "");
    EXPECT_FLOAT_EQ(good.options.dt, 0.02f);
}

}  // namespace
}  // namespace prowl
