// The level screen's "LevelNext" names the mission it opens.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/ui/Text.h"
#include "game/missions/CurrentMissionCaption.h"

namespace prowl::test {
namespace {

TEST(CurrentMissionCaption, NamesTheCurrentMissionEachTimeTheScreenOpens) {
    MissionWorld t;
    GameObject& screen = t.Panel("levelScreen");
    GameObject& button = t.w.Spawn("LevelNext", &screen);
    Text& caption = t.w.Spawn("Caption", &button).Add<Text>();
    button.Add<CurrentMissionCaption>([&](CurrentMissionCaption& c) { c.caption = caption; });
    screen.SetActive(true);
    EXPECT_EQ(caption.text, "进入任务 1");
    screen.SetActive(false);
    StaticClass::levelIndex = 7;  // reached by "Next" in the town
    screen.SetActive(true);
    EXPECT_EQ(caption.text, "进入任务 7");
}

}  // namespace
}  // namespace prowl::test
