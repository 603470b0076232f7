// The mission menu: its button table, sliders and volumes, the back key, coins and the feedback mail.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/missions/MenuSceneHandler.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"

namespace prowl::test {
namespace {

// Presses the menu's buttons by name and checks the panels, shared settings, host calls and opened
// links that result. MenuWorld binds each panel and slider to one handler and replaces the
// process-wide device and link opener with known ones, which its destructor puts back. Button
// effects on panels are immediate, while slider values, queued host callbacks and the back key
// take effect in a frame, so those tests run one before checking.
struct MenuWorld : MissionWorld {
    GameObject& main = Panel("mainMenu", true);
    GameObject& exit = Panel("exitScreen");
    GameObject& levels = Panel("levelScreen");
    GameObject& loading = Panel("loading");
    GameObject& settings = Panel("settings");
    GameObject& characters = Panel("characterScreen");
    GameObject& guide = Panel("controlGuide");
    GameObject& video = Panel("WatchVideo");
    GameObject& preview = Panel("characterPreview");
    GameObject& music = SliderObject("musicSlider", 0.8f);
    GameObject& sensitivity = SliderObject("sensitivitySlider", 0.3f);
    GameObject& camera = w.Spawn("Main Camera");
    MenuSceneHandler& menu = w.Spawn("MenuSceneHandler").Add<MenuSceneHandler>([this](MenuSceneHandler& m) {
        m.mainMenu = main;
        m.exitScreen = exit;
        m.levelScreen = levels;
        m.loading = loading;
        m.settings = settings;
        m.characterScreen = characters;
        m.controlGuide = guide;
        m.WatchVideo = video;
        m.characterPreview = preview;
        m.musicSlider = music;
        m.sensitivitySlider = sensitivity;
        m.supportAddress = "help@prowl.test";
    });
    MenuWorld() {
        camera.SetTag(Camera::MainTag);
        // One source each on the menu object, the character screen and the tagged main camera:
        // these are the three whose volume has to follow the music slider.
        for (GameObject* o : {&menu.Object(), &characters, &camera}) o->Add<AudioSource>();
        Device::Install({"Model X", "Linux 6.1", RuntimePlatform::Desktop});
        auto opener = std::make_unique<RecordingUrlOpener>();
        // The raw pointer is taken before ownership moves to Urls. It stays usable until the
        // destructor installs nullptr, so tests may read it throughout their body.
        urls = opener.get();
        Urls::Install(std::move(opener));
    }
    // Runs before the base destructor. The opener and device are global, so leaving them installed
    // would carry this test's values into the next one.
    ~MenuWorld() {
        Urls::Install(nullptr);
        Device::Install({});
    }
    RecordingUrlOpener* urls = nullptr;
};

TEST(MenuSceneHandler, PlayLeadsToTheCharacterScreenAndTellsTheHost) {
    MenuWorld t;
    t.menu.OnButton("Play");
    EXPECT_TRUE(t.Active(t.characters));
    EXPECT_FALSE(t.Active(t.main));
    EXPECT_TRUE(t.Active(t.video));
    EXPECT_TRUE(t.host->Called("Move"));
    // Drops the calls made by Play, so the comparison below can demand the exact list: one
    // "Service" from "Kefu" and nothing from the lower-case "play".
    t.host->Clear();
    t.menu.OnButton("Kefu");
    t.menu.OnButton("play");  // names are matched exactly
    EXPECT_EQ(t.host->Calls(), (std::vector<HostCall>{{"Service", std::nullopt}}));
}

// A row watches a single panel, so a button with several effects, such as LevelBack with three,
// takes one row for each. Rows with equal start and end values check that the button leaves that
// panel alone.
struct PanelCase {
    const char* name;
    const char* button;
    const char* panel;
    bool startsShown;
    bool shown;
};
class MenuPanels : public testing::TestWithParam<PanelCase> {};

TEST_P(MenuPanels, ButtonShowsOrHidesItsPanel) {
    MenuWorld t;
    // Starting from an existing object keeps the pointer non-null; the loop then moves it to the
    // panel named in the row. The row's name has to match a spawned object exactly.
    GameObject* panel = t.w.AllObjects()[0];
    for (GameObject* o : t.w.AllObjects())
        if (o->Name() == GetParam().panel) panel = o;
    // The start state is set against the expected one where a change is due, so a button that does
    // nothing fails the row.
    panel->SetActive(GetParam().startsShown);
    t.menu.OnButton(GetParam().button);
    EXPECT_EQ(panel->ActiveSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuPanels,
    testing::Values(PanelCase{"Settings", "Settings", "settings", false, true}, PanelCase{"Cross", "Cross", "settings", true, false},
                    PanelCase{"Guide", "ControlGuide", "controlGuide", false, true},
                    PanelCase{"GuideOK", "ControlGuideOK", "controlGuide", true, false},
                    PanelCase{"Exit", "Exit", "exitScreen", false, true}, PanelCase{"No", "No", "exitScreen", true, false},
                    PanelCase{"LevelBackShowsCharacters", "LevelBack", "characterScreen", false, true},
                    PanelCase{"LevelBackShowsPreview", "LevelBack", "characterPreview", false, true},
                    PanelCase{"LevelBackHidesLevels", "LevelBack", "levelScreen", true, false},
                    PanelCase{"LevelNextLoads", "LevelNext", "loading", false, true},
                    PanelCase{"LevelNextHidesLevels", "LevelNext", "levelScreen", true, false},
                    PanelCase{"RateUsOnlyClicks", "RateUs", "mainMenu", true, true},
                    PanelCase{"Game3OnlyClicks", "Game3", "settings", false, false}),
    MissionCaseName{});

TEST(MenuSceneHandler, ResetPutsBothSlidersAtOneHalfAndTheSharedValuesFollowNextFrame) {
    MenuWorld t;
    t.Frames(1);
    EXPECT_FLOAT_EQ(StaticClass::music, 0.8f);
    EXPECT_FLOAT_EQ(StaticClass::sensitivity, 0.3f);
    t.menu.OnButton("Reset");
    EXPECT_FLOAT_EQ(t.music.Get<Slider>()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(t.sensitivity.Get<Slider>()->Value(), 0.5f);
    // Reset moves the sliders and nothing else. The shared value still reads 0.8 here and becomes
    // 0.5 when the next frame copies it from the slider.
    EXPECT_FLOAT_EQ(StaticClass::music, 0.8f);
    t.Frames(1);
    EXPECT_FLOAT_EQ(StaticClass::music, 0.5f);
    EXPECT_FLOAT_EQ(StaticClass::sensitivity, 0.5f);
    // The three sources play at the music value.
    for (GameObject* o : {&t.menu.Object(), &t.characters, &t.camera}) EXPECT_FLOAT_EQ(o->Get<AudioSource>()->Volume(), 0.5f);
}

TEST(MenuSceneHandler, MissionButtonStoresTheNumberAndShowsTheLoadingPanel) {
    MenuWorld t;
    t.menu.OnLevelButton(4);
    // The mission number is stored as given, counting from 1, with no shift to a list index.
    EXPECT_EQ(StaticClass::levelIndex, 4);
    EXPECT_TRUE(t.Active(t.loading));
    EXPECT_TRUE(t.Logged("关卡选择"));
    EXPECT_TRUE(t.host->Called("Move"));
}

TEST(MenuSceneHandler, RewardedVideoAsksTheHostAndItsCallbackPays100) {
    MenuWorld t;
    Prefs::SetInt("CurrentCash", 40);
    t.menu.RewardVideoFunction();
    EXPECT_TRUE(t.Logged("40"));
    EXPECT_TRUE(t.host->Called("Reward"));
    // Asking for the video pays nothing by itself; the balance stays at 40 until the host calls
    // back.
    EXPECT_EQ(Prefs::GetInt("CurrentCash"), 40);
    // The callback is addressed by object name and method name, so renaming either one breaks the
    // payment. It is delivered in the next frame and adds 100: 40 becomes 140.
    t.w.QueueCall("MenuSceneHandler", "RewardCoins", std::nullopt);
    t.Frames(1);
    EXPECT_EQ(Prefs::GetInt("CurrentCash"), 140);
    EXPECT_TRUE(t.Logged("140"));
}

struct BackCase {
    const char* name;
    const char* active;  ///< the one panel shown when the key goes down
    RuntimePlatform platform;
    std::vector<std::string> shownAfter;
};
class BackKey : public testing::TestWithParam<BackCase> {};

TEST_P(BackKey, StepsBackOnAndroidOnly) {
    MenuWorld t;
    // Replaces the desktop device set by the constructor; the platform is the one thing that
    // separates the first row from the last.
    Device::Install({"Model X", "Android 14", GetParam().platform});
    // The main panel starts shown, so it is hidden first to leave the row's panel as the only one
    // open.
    t.main.SetActive(false);
    for (GameObject* o : t.w.AllObjects())
        if (o->Name() == GetParam().active) o->SetActive(true);
    t.Frames(1);
    t.w.Service<Input>().PressKey(Key::Escape);
    t.Frames(1);
    // The names are gathered in the fixed order of this array, and the comparison is
    // order-sensitive, so shownAfter has to list them the same way. "settings" is not in the
    // array, which is why that row expects an empty list.
    std::vector<std::string> shown;
    for (GameObject* o : {&t.main, &t.exit, &t.characters, &t.levels, &t.preview})
        if (o->ActiveSelf()) shown.push_back(o->Name());
    EXPECT_EQ(shown, GetParam().shownAfter);
}

// One press goes back one step. From the levels it stops at the character screen and its preview;
// if the handler went on to test the panel it had just opened, the same press would run through to
// the main menu.
INSTANTIATE_TEST_SUITE_P(
    Panels, BackKey,
    testing::Values(BackCase{"MainOpensExit", "mainMenu", RuntimePlatform::Android, {"mainMenu", "exitScreen"}},
                    BackCase{"CharactersToMain", "characterScreen", RuntimePlatform::Android, {"mainMenu"}},
                    BackCase{"LevelsToCharacters", "levelScreen", RuntimePlatform::Android, {"characterScreen", "characterPreview"}},
                    BackCase{"NothingShown", "settings", RuntimePlatform::Android, {}},
                    BackCase{"DesktopIgnoresIt", "mainMenu", RuntimePlatform::Desktop, {"mainMenu"}}),
    MissionCaseName{});

TEST(MenuSceneHandler, FeedbackMailEscapesSpacesAsPercent20AndTheSlash) {
    MenuWorld t;
    t.menu.EmailUs();
    ASSERT_EQ(t.urls->Opened().size(), 1u);
    // Each line break becomes %0A, each space %20 and the slash in the subject %2F. The model and
    // system are the ones installed by MenuWorld, so the text is the same on every machine.
    EXPECT_EQ(t.urls->Opened()[0],
              "mailto:help@prowl.test?subject=FEEDBACK%2FSUGGESTION&body=Please%20Enter%20your%20message%20here%0A%0A%0A%0A"
              "________%0A%0APlease%20Do%20Not%20Modify%20This%0A%0AModel%3A%20Model%20X%0A%0AOS%3A%20Linux%206.1%0A%0A________");
    // Form encoding writes a space as a plus sign, but in a mailto link a plus is taken literally
    // and would appear in the message.
    EXPECT_EQ(t.urls->Opened()[0].find('+'), std::string::npos);
}

TEST(MenuSceneHandler, EscapeKeepsAPlusEscapedAndEscapesUtf8Bytes) {
    // A real plus has to become %2B, so turning spaces into %20 must not touch pluses that were in
    // the input.
    EXPECT_EQ(MenuSceneHandler::MyEscapeURL("a+b c&d=e?"), "a%2Bb%20c%26d%3De%3F");
    // Escaping works on UTF-8 bytes, not characters: U+9E7F is stored as E9 B9 BF and gives three
    // escapes.
    EXPECT_EQ(MenuSceneHandler::MyEscapeURL("鹿"), "%E9%B9%BF");
    // Letters, digits and the marks - _ . ~ are unreserved in URLs and pass through unchanged.
    EXPECT_EQ(MenuSceneHandler::MyEscapeURL("A-z_0.9~"), "A-z_0.9~");
}

}  // namespace
}  // namespace prowl::test
