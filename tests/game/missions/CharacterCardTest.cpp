// The character screen's card: the name and standing of the character shown, and the purchase
// offer only for the second while it is still to buy.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/ui/Text.h"
#include "game/missions/CharacterCard.h"
#include "game/missions/CharacterSelectionHandler.h"

namespace prowl::test {
namespace {

// Checks that the card follows the character model on display and the stored purchase flag. The
// selection handler and the card sit on one screen and share the same two models: a button goes to
// the handler, which switches the models, and the card picks the change up when a frame runs. The
// screen starts hidden, so stored values have to be set before Open.
struct CardWorld : MissionWorld {
    GameObject& first = Panel("lu", true);
    GameObject& second = Panel("meihualu");
    GameObject& offer = Panel("offer", true);
    GameObject& screen = Panel("characterScreen");
    CharacterSelectionHandler& handler = screen.Add<CharacterSelectionHandler>([this](CharacterSelectionHandler& c) {
        c.characters = {first, second};
    });
    // Both texts are declared before the card because members initialise in declaration order and
    // the card's setup binds to them.
    Text& name = w.Spawn("characterName").Add<Text>();
    Text& status = w.Spawn("characterStatus").Add<Text>();
    CharacterCard& card = screen.Add<CharacterCard>([this](CharacterCard& c) {
        c.characters = {first, second};
        c.characterName = name;
        c.characterStatus = status;
        c.offer = offer;
    });

    void Open() {
        screen.SetActive(true);
        Frames(1);
    }
};

// The offer is expected in one combination alone: second character shown and bought at 0.
struct CardCase {
    const char* name;
    bool secondShown;
    int bought;
    const char* characterName;
    const char* status;
    bool offered;
};
class CharacterCardShows : public testing::TestWithParam<CardCase> {};

TEST_P(CharacterCardShows, TheCharacterOnDisplay) {
    CardWorld t;
    Prefs::SetInt("Chara123", GetParam().bought);
    t.Open();
    if (GetParam().secondShown) t.handler.OnButton("NextCharacter");
    // The button changes only the handler and the models; this frame lets the card rewrite its
    // texts before they are read.
    t.Frames(1);
    EXPECT_EQ(t.name.text, GetParam().characterName);
    EXPECT_EQ(t.status.text, GetParam().status);
    EXPECT_EQ(t.Active(t.offer), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterCardShows,
    testing::Values(CardCase{"FirstIsFree", false, 0, "小鹿", CharacterCard::FreeLine, false},
                    CardCase{"FirstOnceTheSecondIsBought", false, 1, "小鹿", CharacterCard::FreeLine, false},
                    CardCase{"SecondToBuy", true, 0, "梅花鹿", CharacterCard::LockedLine, true},
                    CardCase{"SecondBought", true, 1, "梅花鹿", CharacterCard::OwnedLine, false}),
    MissionCaseName{});

TEST(CharacterCard, FollowsTheModelLeftShownWhenTheScreenOpensAgain) {
    CardWorld t;
    t.Open();
    t.handler.OnButton("NextCharacter");
    t.screen.SetActive(false);
    t.Open();
    // Here c1 is set although the second model is the one still showing, so a card that trusted
    // the handler's flags would name the first character. The name expected below can only come
    // from the model itself.
    ASSERT_TRUE(t.handler.c1) << "opening resets the handler's flags";
    EXPECT_EQ(t.name.text, "梅花鹿");
    EXPECT_TRUE(t.Active(t.offer));
}

}  // namespace
}  // namespace prowl::test
