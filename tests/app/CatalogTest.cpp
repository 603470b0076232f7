// The English catalog: it reads cleanly, and every Chinese caption the game can draw has an
// entry (a caption added without one fails here, with the lines to add to po/en.po).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Catalogs.h"
#include "app/GameSession.h"
#include "app/OverlayLines.h"
#include "content/flow/LoadingScreen.h"
#include "content/flow/PlatformOverlay.h"
#include "content/controls/ControlLayout.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/missions/LevelMasterHandler.h"
#include "game/offers/LotteryEntry.h"
#include "game/offers/LotteryPrize.h"
#include "game/offers/Quen_NoticeUI.h"
#include "game/player/DeathPanelLines.h"
#include "game/player/LevelUpNotice.h"
#include "game/player/Move.h"
#include "platform/DesktopHost.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "support/SceneSweep.h"

namespace prowl {
namespace {

const std::string EnglishCatalog = std::string(PROWL_SOURCE_DIR) + "/po/en.po";

/// Canonical captions and where each was first seen.
using Captions = std::map<std::string, std::string>;

std::string PathOf(const GameObject& o) {
    std::string path = o.Name();
    for (const GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void Collect(World& w, const std::string& where, Captions& out) {
    for (GameObject* o : w.AllObjects())
        for (Text* t : o->GetAll<Text>())
            if (!t->text.empty()) out.emplace(t->text, where + ": " + PathOf(*o));
}

/// The lines behaviours hold to show one at a time: the town's mission objectives, the
/// mystery box's teasers.
void CollectHeld(World& w, const std::string& where, Captions& out) {
    for (const LevelMasterHandler* master : w.FindAllOfType<LevelMasterHandler>())
        for (const std::string& line : master->objectiveStatements) out.emplace(line, where + ": objectiveStatements");
    for (const Quen_NoticeUI* notice : w.FindAllOfType<Quen_NoticeUI>())
        for (const std::string& line : notice->NoticeStr) out.emplace(line, where + ": NoticeStr");
}

/// Every registered scene's captions (each level's for the scenes that show the chosen
/// level) and every template's, instantiated once, with the lines their behaviours hold.
Captions SceneCaptions() {
    Captions out;
    test::ForEachScene({}, [&](GameSession& session, const std::string& scene) {
        World& w = session.GetWorld();
        Collect(w, scene, out);
        CollectHeld(w, scene, out);
        if (scene != "Sandbox") return;
        for (const std::string& name : Templates::Names()) {
            GameObject& made = w.Instantiate(*Templates::Load(name), {});
            session.Tick(1.0f / 60);
            Collect(w, "template " + name, out);
            CollectHeld(w, "template " + name, out);
            w.Destroy(made);
            session.Tick(1.0f / 60);
        }
    });
    return out;
}

/// What the game writes into labels at run time, from its tables and makers, and the
/// desktop's own panels.
Captions RunTimeCaptions() {
    Captions out;
    auto add = [&](std::string text, const char* where) { out.emplace(std::move(text), where); };
    for (DeathCause cause : {DeathCause::Wounds, DeathCause::Thirst, DeathCause::Hunger})
        add(DeathReason::TextOf(cause), "DeathReason");
    add(RunWorth::Line(12), "RunWorth");
    add(LevelUpNotice::Line(4), "LevelUpNotice");
    for (const char* hint : LoadingHints()) add(hint, "LoadingHints");
    for (std::string& text : PlatformOverlay::Captions()) add(std::move(text), "PlatformOverlay");
    for (auto problem : {SaveStatus::Problem::OtherGame, SaveStatus::Problem::ReadOnly, SaveStatus::Problem::Unusable})
        add(SaveNotice({problem, 0}), "SaveNotice");
    add(SaveNotice({SaveStatus::Problem::None, 3}), "SaveNotice");
    for (const char* url : {"mailto:help@prowl.test?subject=HELP", "https://prowl.test/"})
        add(Urls::UnopenedLine(url), "Urls::UnopenedLine");
    add(DesktopHost::ServiceLine("help@prowl.test"), "DesktopHost::ServiceLine");
    add(HelpTitle, "desktop help");
    add(HelpHint, "desktop hint");
    add(FrameRateLine(59.9, 16.7), "desktop statistics");
    add(FrameCountsLine(120, 800, 45000, 300), "desktop statistics");
    // The lottery's result line for each prize (a skin also as owned), its spent day.
    const auto prizes = LotteryPrize::DefaultPrizes();
    for (size_t i = 0; i < prizes.size(); ++i)
        for (bool owned : {false, true})
            add("抽中奖品 " + std::to_string(i) + "：" + LotteryPrize::Caption(prizes[i], owned), "LotteryPrize");
    add(LotteryEntry{}.spentNote, "LotteryEntry");
    add(LotteryEntry::SpentLine, "LotteryEntry");
    return out;
}

TEST(EnglishCatalog, ReadsCleanlyInPlainAscii) {
    std::ifstream in(EnglishCatalog);
    ASSERT_TRUE(in) << EnglishCatalog;
    std::stringstream text;
    text << in.rdbuf();
    std::vector<CatalogProblem> problems;
    TextCatalog catalog = TextCatalog::Parse(text.str(), problems);
    for (const CatalogProblem& p : problems) ADD_FAILURE() << "po/en.po line " << p.line << ": " << p.message;
    EXPECT_FALSE(catalog.Empty());
    // The built-in font, used when the game's font is missing, draws ASCII only.
    std::istringstream lines(text.str());
    bool inTranslation = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with("msgstr")) inTranslation = true;
        else if (!line.starts_with("\"")) inTranslation = false;
        if (inTranslation && std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            ADD_FAILURE() << "po/en.po line " << number << ": an English text beyond ASCII: " << line;
    }
}

TEST(EnglishCatalog, HasEveryChineseCaption) {
    const TextCatalog english = LoadCatalog("en");
    std::string missing;
    Captions captions = SceneCaptions();
    captions.merge(RunTimeCaptions());
    for (const auto& [caption, where] : captions)
        if (HasCjk(caption) && !english.Find(caption))
            missing += "#: " + where + "\nmsgid \"" + caption + "\"\nmsgstr \"\"\n\n";
    EXPECT_TRUE(missing.empty()) << "captions without an English entry; add to po/en.po:\n\n" << missing;
}

TEST(EnglishCatalog, TheHelpIsAllEnglish) {
    for (const std::string& line : ControlHelpLines(LoadCatalog("en"))) EXPECT_FALSE(HasCjk(line)) << line;
}

}  // namespace
}  // namespace prowl
