// The character screen: buying the second character, switching, and the accept button.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/ui/Text.h"
#include "game/missions/CharacterSelectionHandler.h"

namespace prowl::test {

// Runs the character screen's handler against stored cash, the purchase flag "Chara123" and the
// choice kept under "lu", then reads back panels, preferences and log lines. CharacterWorld wires
// every panel to the handler while the screen is still hidden. A test therefore stores its values
// first, calls Open to show the screen and run one frame, and then presses buttons or buys. Some
// panels start shown on purpose, so that hiding them is a visible effect.
struct CharacterWorld : MissionWorld {
    GameObject& first = Panel("lu", true);
    GameObject& second = Panel("meihualu");
    GameObject& levels = Panel("levelScreen");
    GameObject& next = Panel("Next");
    GameObject& low = Panel("lowCoins", true);
    GameObject& coins = w.Spawn("coins");
    GameObject& properties = Panel("characterProperties", true);
    GameObject& main = Panel("mainMenu");
    GameObject& preview = Panel("characterPreview", true);
    GameObject& video = Panel("lookMai");
    GameObject& screen = Panel("characterScreen");
    CharacterSelectionHandler& handler = screen.Add<CharacterSelectionHandler>([this](CharacterSelectionHandler& c) {
        c.characters = {first, second};
        c.levelScreen = levels;
        c.nextButton = next;
        c.lowCoins = low;
        c.coins = coins;
        c.characterProperties = properties;
        c.mainMenu = main;
        c.characterPreview = preview;
        c.lookMai = video;
    });
    // The handler was given the coins object, not its Text, so the Text can be added here, after
    // the members are built and before the screen is first shown.
    CharacterWorld() { coins.Add<Text>(); }

    void Open() {
        screen.SetActive(true);
        Frames(1);
    }
};

namespace {

TEST(CharacterSelectionHandler, BuyingWithExactly500LeavesNothing) {
    CharacterWorld t;
    // The price is 500, so this is the lowest balance that can buy: 500 - 500 leaves 0. The test
    // with 499 covers the other side of the limit.
    Prefs::SetInt("CurrentCash", 500);
    t.Open();
    // The line is the stored flag followed by its key, so an unbought character logs 0 and a
    // bought one logs 1 in front of "Chara123".
    EXPECT_TRUE(t.Logged("0Chara123"));
    t.handler.OnBuy();
    EXPECT_EQ(Prefs::GetInt("CurrentCash"), 0);
    EXPECT_EQ(Prefs::GetInt("Chara123"), 1);
    EXPECT_FALSE(t.Active(t.properties));
    EXPECT_FALSE(t.Active(t.low));
    EXPECT_TRUE(t.Active(t.next));
    EXPECT_TRUE(t.Logged("购买"));
    EXPECT_TRUE(t.Logged("1"));
}

TEST(CharacterSelectionHandler, ABoughtCharactersPanelStaysHiddenAfterARelaunch) {
    CharacterWorld t;
    Prefs::SetInt("Chara123", 1);
    Prefs::SetInt("lu", 1);
    t.Open();
    EXPECT_FALSE(t.Active(t.properties)) << "the scene shows it; the first frame hides it";
    EXPECT_TRUE(t.Active(t.next));
    EXPECT_TRUE(t.Logged("1Chara123"));
}

TEST(CharacterSelectionHandler, BuyingWith499ChangesNothing) {
    CharacterWorld t;
    Prefs::SetInt("CurrentCash", 499);
    // With the second character chosen but not bought, Next has to stay hidden. Under choice 0 the
    // free first character would be on offer and the last check would not hold.
    Prefs::SetInt("lu", 1);
    t.Open();
    t.handler.OnBuy();
    EXPECT_TRUE(t.Logged("Low Cash"));
    EXPECT_EQ(Prefs::GetInt("CurrentCash"), 499);
    EXPECT_EQ(Prefs::GetInt("Chara123"), 0);
    EXPECT_TRUE(t.Active(t.properties));
    EXPECT_TRUE(t.Active(t.low));
    EXPECT_FALSE(t.Active(t.next));
}

TEST(CharacterSelectionHandler, CoinsShowAndTheVideoButtonOnlyBelowThePrice) {
    CharacterWorld t;
    Prefs::SetInt("CurrentCash", 320);
    t.Open();
    EXPECT_EQ(t.coins.Get<Text>()->text, "320");
    EXPECT_TRUE(t.Active(t.video));
    Prefs::SetInt("CurrentCash", 500);
    // The coin text and the video button are refreshed by the running frame, not by the write to
    // the store, so a changed balance needs a frame before it shows.
    t.Frames(1);
    EXPECT_FALSE(t.Active(t.video));
    t.handler.LookReward();
    EXPECT_TRUE(t.host->Called("Reward3"));
}

struct SwitchCase {
    const char* name;
    const char* button;
    int bought;
};
class CharacterSwitch : public testing::TestWithParam<SwitchCase> {};

// Two presses of the same button make a full round: 0 to 1 shows the second model, 1 to 0 brings
// the first back. With two characters, next and previous amount to the same toggle. Next depends
// on the purchase after the first press but is offered after the second, whatever was bought.
TEST_P(CharacterSwitch, TogglesTheModelsAndTheChoiceAndAlwaysOffersTheFirst) {
    CharacterWorld t;
    Prefs::SetInt("Chara123", GetParam().bought);
    t.Open();
    t.handler.OnButton(GetParam().button);
    EXPECT_FALSE(t.Active(t.first));
    EXPECT_TRUE(t.Active(t.second));
    EXPECT_EQ(t.Active(t.next), GetParam().bought == 1);
    EXPECT_EQ(Prefs::GetInt("lu"), 1);
    EXPECT_TRUE(t.handler.c2);
    t.handler.OnButton(GetParam().button);
    EXPECT_TRUE(t.Active(t.first));
    EXPECT_FALSE(t.Active(t.second));
    EXPECT_TRUE(t.Active(t.next));
    EXPECT_EQ(Prefs::GetInt("lu"), 0);
    EXPECT_TRUE(t.handler.c1);
    // This line is logged on the NextCharacter path only, which tells the two buttons apart
    // although their visible result is the same.
    EXPECT_EQ(t.Logged("判断c2"), std::string(GetParam().button) == "NextCharacter");
}

INSTANTIATE_TEST_SUITE_P(Buttons, CharacterSwitch,
                         testing::Values(SwitchCase{"NextNotBought", "NextCharacter", 0},
                                         SwitchCase{"NextBought", "NextCharacter", 1},
                                         SwitchCase{"PreviousNotBought", "PreviousCharacter", 0}),
                         MissionCaseName{});

TEST(CharacterSelectionHandler, ReopeningWithTheSecondChosenButNotBoughtDoesNotOfferIt) {
    CharacterWorld t;
    Prefs::SetInt("lu", 1);
    t.Open();
    EXPECT_FALSE(t.Active(t.next));
    // Opening sets c1 even though the stored choice is 1, so the flag and the store can disagree
    // until a switch button is pressed.
    EXPECT_TRUE(t.handler.c1);
    EXPECT_TRUE(t.Active(t.first)) << "the models are left as they are";
}

TEST(CharacterSelectionHandler, NextGoesToTheLevelsAndBackToTheMainPanel) {
    CharacterWorld t;
    t.Open();
    t.handler.OnButton("Next");
    EXPECT_TRUE(t.Active(t.levels));
    EXPECT_FALSE(t.Active(t.preview));
    EXPECT_FALSE(t.Active(t.screen));
    t.Open();
    t.handler.OnButton("Back");
    EXPECT_TRUE(t.Active(t.main));
    EXPECT_FALSE(t.Active(t.screen));
}

}  // namespace
}  // namespace prowl::test
