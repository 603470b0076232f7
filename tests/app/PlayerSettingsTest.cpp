// The player's settings file (defaults, values, errors with their lines), what a session does
// with the settings, and which file a run reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/SettingsFile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/missions/MenuSceneHandler.h"
#include "platform/ScratchDir.h"

namespace prowl {
namespace {

using Lines = std::vector<std::string>;

// Log sinks belong to Debug rather than to a test, so the capture is added before each test and
// taken off after it; one left behind would go on collecting lines from later tests.
struct SettingsFile : testing::Test {
    test::ScratchDir dir;
    // Built from dir, so dir must stay declared above it: members are initialised in the order of
    // their declaration.
    std::string path = dir / "settings.toml";
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    void SetUp() override { Debug::AddSink(log); }
    void TearDown() override { Debug::RemoveSink(log); }
    // Goes through a real file, so the line numbers in the reported errors count from the first
    // line of the text given here.
    PlayerSettings Load(const std::string& text) {
        test::WriteFile(path, text);
        return LoadPlayerSettings(path);
    }
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsSilently) {
    PlayerSettings s = LoadPlayerSettings(dir / "none.toml");
    EXPECT_EQ(s.language, "zh");
    EXPECT_EQ(s.musicVolume, 1);
    EXPECT_EQ(s.effectsVolume, 1);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.supportMail, "support@prowl-game.example");
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SettingsFile, ReadsEveryKey) {
    PlayerSettings s = Load(R"(language = "en"
[audio]
music = 0.25
effects = 0
[window]
fullscreen = true
[support]
mail = "help@example.org"
)");
    EXPECT_EQ(s.language, "en");
    EXPECT_EQ(s.musicVolume, 0.25);
    EXPECT_EQ(s.effectsVolume, 0);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.supportMail, "help@example.org");
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SettingsFile, AMalformedFileIsReportedWithItsLineAndGivesTheDefaults) {
    PlayerSettings s = Load("language = \"en\"\n[audio]\nmusic = \n");
    EXPECT_EQ(s.language, "zh");
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_NE(log->Lines()[0].find(path + " line 3:"), std::string::npos) << log->Lines()[0];
    EXPECT_NE(log->Lines()[0].find("using the defaults"), std::string::npos);
}

// A language names the catalog file, and the mail goes into a link: neither takes anything else.
TEST_F(SettingsFile, BadValuesAndUnknownKeysAreReportedAndTheRestIsUsed) {
    PlayerSettings s = Load(R"(language = "../../etc/passwd"
[audio]
music = 1.5
effects = 0.5
volume = 1
[window]
fullscreen = "yes"
[support]
mail = "help@example.org?cc=someone@example.org"
)");
    EXPECT_EQ(s.language, "zh");
    EXPECT_EQ(s.musicVolume, 1);
    EXPECT_EQ(s.effectsVolume, 0.5);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.supportMail, "support@prowl-game.example");
    Lines want{path + " line 1: language must be", path + " line 3: music must be a number from 0 to 1",
               path + " line 5: unknown key audio.volume", path + " line 7: fullscreen must be true or false",
               path + " line 9: mail must be a mail address"};
    // Stops the test on a different count, since the loop below indexes the log by the positions
    // in want. The messages must also come in file order.
    ASSERT_EQ(log->Lines().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NE(log->Lines()[i].find(want[i]), std::string::npos) << log->Lines()[i];
}

TEST(PlayerSettings, TheSessionDrawsInTheLanguageMixesAtTheVolumesAndMailsTheAddress) {
    SessionParts parts;
    parts.prepareInline = true;
    parts.settings.language = "en";
    parts.settings.musicVolume = 0.3;
    parts.settings.effectsVolume = 0.6;
    parts.settings.supportMail = "help@example.org";
    {
        // The session lives in its own block so that its end can be checked too: after it, the
        // global settings must hold the default mail address again.
        GameSession session(std::move(parts));
        World& w = session.GetWorld();
        EXPECT_FLOAT_EQ(w.Service<AudioSystem>().MixVolume(true), 0.3f);
        EXPECT_FLOAT_EQ(w.Service<AudioSystem>().MixVolume(false), 0.6f);
        ASSERT_TRUE(session.Start("MissionMenu"));
        session.Tick(1.0f / 60);
        const MenuSceneHandler* menu = w.FindOfType<MenuSceneHandler>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->supportAddress, "help@example.org");
        GameObject* exit = w.Find("mainMenu/Exit/ExitCaption");
        ASSERT_NE(exit, nullptr);
        // The text field keeps the Chinese source string whatever the language; the translation
        // appears only in what Drawn returns.
        EXPECT_EQ(exit->Get<Text>()->text, "退出");
        EXPECT_EQ(exit->Get<Text>()->Drawn(), "Exit");
    }
    EXPECT_EQ(Settings::Player().supportMail, "support@prowl-game.example");
}

TEST(PlayerSettings, TheLanguageOnTheCommandLineIsACode) {
    EXPECT_EQ(ParseCommandLine({"--lang", "en"}).options.language, "en");
    for (const char* bad : {"EN", "e", "english", "../en", ""}) EXPECT_NE(ParseCommandLine({"--lang", bad}).error, "") << bad;
}

/// The player's own settings file, in English, in a configuration folder of the test's.
struct PlayersFolder : testing::Test {
    test::ScratchDir dir;
    std::string own = dir / "prowl/settings.toml";
    std::string previous;
    // Kept apart from the value because a variable that was set to nothing and one that was not
    // set at all have to be put back differently.
    bool hadPrevious = false;
    void SetUp() override {
        // Copied into a string at once, as the pointer from getenv may no longer be valid after
        // the setenv below.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous = old, hadPrevious = true;
        setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
        std::filesystem::create_directories(dir.Path() / "prowl");
        test::WriteFile(own, "language = \"en\"\n[window]\nfullscreen = true\n");
    }
    void TearDown() override {
        if (hadPrevious) setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
    }
    // Only parses the arguments and picks the settings; no session is started.
    static PlayerSettings For(std::vector<std::string> args) { return RunSettings(ParseCommandLine(args).options); }
};

TEST_F(PlayersFolder, APlayReadsTheOwnFileAndTheCommandLineGoesOverIt) {
    EXPECT_EQ(For({}).language, "en");
    EXPECT_TRUE(For({}).fullscreen);
    EXPECT_EQ(For({"--lang", "zh"}).language, "zh");
    // A file named on the command line replaces the player's own one. This one does not exist, so
    // the result is the default zh, not the en of the own file.
    EXPECT_EQ(For({"--settings", dir / "none.toml"}).language, "zh");
}

TEST_F(PlayersFolder, AScenarioReadsOnlyTheSettingsItIsGiven) {
    // The own file says en, yet zh comes back: a scenario must not change its outcome with the
    // settings of whoever runs it.
    EXPECT_EQ(For({"--scenario", "x.scn"}).language, "zh");
    EXPECT_EQ(For({"--scenario", "x.scn", "--settings", own}).language, "en");
    EXPECT_EQ(For({"--scenario", "x.scn", "--lang", "en"}).language, "en");
}

}  // namespace
}  // namespace prowl
