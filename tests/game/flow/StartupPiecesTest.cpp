// The persistent root and the disclaimer: the first root survives, the answer table row by row.
#include "game/flow/DisclaimerHandler.h"
#include "game/flow/Quen_GameManager.h"

#include "game/CaseName.h"
#include "game/flow/FlowFixture.h"

namespace prowl::test {
namespace {

// Two scene changes tell the roots apart. The first lives through both, while the later one lasts
// only as long as the scene that built it.
TEST(Quen_GameManager, TheFirstRootSurvivesAndALaterOneGoesWithItsScene) {
    FlowWorld t("Boot");
    // The builder runs when the scene is switched to, so the second manager appears while the
    // first one already holds Instance.
    SceneManager::Register({"RootAgain", [](Scene& s) { s.Spawn("GameManagerAgain").Add<Quen_GameManager>(); }, {}});
    SceneManager::Register({"Plain", [](Scene&) {}, {}});
    Quen_GameManager& first = t.w.Spawn("Quen_GameManager").Add<Quen_GameManager>();
    t.w.Scenes().SwitchNow("RootAgain");
    EXPECT_EQ(Quen_GameManager::Instance.Get(), &first);
    EXPECT_NE(Find("GameManagerAgain"), nullptr) << "the later root stays an ordinary object";
    t.w.Scenes().SwitchNow("Plain");
    EXPECT_EQ(Find("GameManagerAgain"), nullptr);
    // Comparing addresses shows that this is the same object carried over, not a new one with the
    // same name.
    EXPECT_EQ(Find("Quen_GameManager"), &first.Object());
    EXPECT_EQ(Quen_GameManager::Instance.Get(), &first);
}

/// The three panels, all hidden, and the handler; `done` is "disclaimerdone" at launch.
struct DisclaimerWorld : FlowWorld {
    // The panels are spawned hidden while the members are initialised, so they exist before
    // Handler() can refer to them.
    DisclaimerWorld() : FlowWorld("Menu") {}
    GameObject& disclaimer = Hidden("disclaimer");
    GameObject& disclaimer2 = Hidden("DisclaimerHandler_disclaimer2");
    GameObject& warning = Hidden("warning");
    // The handler is made on demand rather than as a member, which lets a test write
    // "disclaimerdone" before it exists. The panels are set in the setup callback, so they are in
    // place before the first frame.
    DisclaimerHandler& Handler() {
        return w.Spawn("DisclaimerHandler").Add<DisclaimerHandler>([this](DisclaimerHandler& d) {
            d.disclaimer = disclaimer;
            d.disclaimer2 = disclaimer2;
            d.warning = warning;
        });
    }
    // One character for each panel, in fixed order, with "-" for a hidden one. "1-w" means the
    // first disclaimer and the warning are open and the second is closed.
    std::string Shown() const {
        return std::string(disclaimer.ActiveSelf() ? "1" : "-") + (disclaimer2.ActiveSelf() ? "2" : "-") +
               (warning.ActiveSelf() ? "w" : "-");
    }
    // Agreeing gives "110": done 1, yes 1, no 0. An unwritten key shows as "_", so it cannot be
    // mistaken for a stored 0.
    static std::string Keys() {
        auto key = [](const char* k) { return Prefs::HasKey(k) ? std::to_string(Prefs::GetInt(k)) : "_"; };
        return key("disclaimerdone") + key("disclaimeryes") + key("disclaimerno");
    }

private:
    // The world owns the object; the reference is valid for as long as the object lives there.
    GameObject& Hidden(const char* name) {
        GameObject& o = w.Spawn(name);
        o.SetActive(false);
        return o;
    }
};

// An empty done leaves the key unwritten, which is a different case from storing 0, although both
// open the disclaimer.
struct LaunchCase {
    const char* name;
    std::optional<int> done;
    bool opens;
};

class DisclaimerLaunch : public testing::TestWithParam<LaunchCase> {};

// Exactly 1 counts as answered. The rows with 2 and -1 would fail if the handler merely tested for
// a value other than 0 or for a positive one.
TEST_P(DisclaimerLaunch, OpensUnlessAnsweredBefore) {
    DisclaimerWorld t;
    // The key is written after the world is built, because the FlowWorld constructor installs a
    // fresh store and would drop an earlier value.
    if (GetParam().done) Prefs::SetInt("disclaimerdone", *GetParam().done);
    t.Handler();
    EXPECT_EQ(t.Shown(), "---") << "nothing before the first frame";
    t.Frames(1);
    EXPECT_EQ(t.Shown(), GetParam().opens ? "1--" : "---");
}

INSTANTIATE_TEST_SUITE_P(Launches, DisclaimerLaunch,
                         testing::Values(LaunchCase{"Fresh", std::nullopt, true}, LaunchCase{"Zero", 0, true},
                                         LaunchCase{"Two", 2, true}, LaunchCase{"Negative", -1, true},
                                         LaunchCase{"Answered", 1, false}),
                         CaseName{});

struct ButtonCase {
    const char* name;
    const char* button;
    const char* shownBefore;  // panels open when pressed: "1" disclaimer, "2" the second, "w" warning
    const char* shownAfter;
    const char* keys;         // disclaimerdone, disclaimeryes, disclaimerno; "_" unwritten
};

class DisclaimerButtons : public testing::TestWithParam<ButtonCase> {};

// The test first brings the handler past its first frame without opening anything, then sets the
// panels by hand, presses one button, and compares both the panels and the stored keys.
TEST_P(DisclaimerButtons, ShowAndAnswerAsTheTableSays) {
    DisclaimerWorld t;
    // With an answer stored, the first frame leaves the disclaimer closed, so the table alone
    // decides which panels are open.
    Prefs::SetInt("disclaimerdone", 1);
    DisclaimerHandler& handler = t.Handler();
    t.Frames(1);
    // The text is read by position and has to have three characters in the order that Shown()
    // writes.
    const std::string before = GetParam().shownBefore;
    t.disclaimer.SetActive(before[0] == '1');
    t.disclaimer2.SetActive(before[1] == '2');
    t.warning.SetActive(before[2] == 'w');
    // Remove the answer stored above, so that Keys() shows just what the button wrote.
    Prefs::DeleteKey("disclaimerdone");
    handler.OnButton(GetParam().button);
    EXPECT_EQ(t.Shown(), GetParam().shownAfter);
    EXPECT_EQ(DisclaimerWorld::Keys(), GetParam().keys);
}

// Agreeing on any of the three panels closes it and stores "110". Declining the second panel
// stores nothing and leads to the warning; declining the warning stores "101". Names are matched
// exactly, so "agree" and "Close" change neither panels nor keys.
INSTANTIATE_TEST_SUITE_P(
    Table, DisclaimerButtons,
    testing::Values(ButtonCase{"Showdisclaimer", "Showdisclaimer", "---", "1--", "___"},
                    ButtonCase{"Agree", "Agree", "1--", "---", "110"},
                    ButtonCase{"ShowSecond", "disclaimer2", "1--", "12-", "___"},
                    ButtonCase{"SecondAgree", "disclaimer2Agree", "-2-", "---", "110"},
                    ButtonCase{"SecondDeclined", "disclaimer2Notagree", "-2-", "--w", "___"},
                    ButtonCase{"WarningAgree", "warningAgree", "--w", "---", "110"},
                    ButtonCase{"WarningDeclined", "warningNotagree", "--w", "---", "101"},
                    ButtonCase{"CaseCounts", "agree", "1--", "1--", "___"},
                    ButtonCase{"OtherName", "Close", "12w", "12w", "___"}),
    CaseName{});

TEST(DisclaimerHandler, LeavingAtTheWarningBringsTheDisclaimerBackNextLaunch) {
    {
        // The inner block ends this world before the next one starts. The next is a plain World
        // and not a FlowWorld, because the latter would install a fresh store and lose what this
        // launch left behind.
        DisclaimerWorld t;
        DisclaimerHandler& handler = t.Handler();
        t.Frames(1);
        handler.OnButton("disclaimer2");
        handler.OnButton("disclaimer2Notagree");
        // The first panel, opened by the first frame, is still there: opening the second one did
        // not close it, and declining closed just the second.
        EXPECT_EQ(t.Shown(), "1-w");
        EXPECT_EQ(DisclaimerWorld::Keys(), "___");
    }
    // The store lives on; a new world is the next launch.
    World again;
    GameObject& panel = again.Spawn("disclaimer");
    panel.SetActive(false);
    // Only the first panel is set, since it is the one that the first frame may open.
    again.Spawn("DisclaimerHandler").Add<DisclaimerHandler>([&](DisclaimerHandler& d) { d.disclaimer = panel; });
    again.RunFrames(1);
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST(DisclaimerHandler, ADeclinedWarningStillEndsTheDisclaimerForGood) {
    {
        DisclaimerWorld t;
        DisclaimerHandler& handler = t.Handler();
        t.Frames(1);
        // The button works although the warning was never opened; the handler goes by the name
        // alone. It stores done as 1 along with the refusal, and done is what the next launch
        // looks at.
        handler.OnButton("warningNotagree");
        EXPECT_EQ(DisclaimerWorld::Keys(), "101");
    }
    World again;
    GameObject& panel = again.Spawn("disclaimer");
    panel.SetActive(false);
    again.Spawn("DisclaimerHandler").Add<DisclaimerHandler>([&](DisclaimerHandler& d) { d.disclaimer = panel; });
    again.RunFrames(1);
    EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
}  // namespace prowl::test
