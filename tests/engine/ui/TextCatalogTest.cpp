// TextCatalog: what a .po file gives and what it reports, whole texts and patterns.
#include <gtest/gtest.h>

#include "engine/ui/TextCatalog.h"

namespace prowl {
namespace {

// Parses .po text into a TextCatalog and checks what Text, Find and Format make of it. Parse
// returns the entries it could use and puts the others into a list of problems with their lines.
// Text draws a finished string, through its own entry or through a pattern with {} pieces; Format
// starts from a pattern and separate pieces. The entries below are chosen to overlap, so that the
// choice between them can be tested.
constexpr const char* Po = R"po(# A catalog as gettext writes one.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "暂停"
msgstr "Paused"

#. two lines, joined
msgid "第一行\n第二行"
msgstr ""
"First line\n"
"Second \"line\""

#, fuzzy
msgid "继续"
msgstr "Go on"

msgid "返回"
msgstr ""

#~ msgid "旧的"
#~ msgstr "Old"
msgid "猪"
msgstr "pig"
msgid "本局价值 {} 金币"
msgstr "This run is worth {} gold"

msgid "目标：找到并击杀一只{}"
msgstr "Goal: find and kill a {}"

msgid "{}：{}"
msgstr "{}: {}"

msgid "暂停：{}"
msgstr "Paused on {}"

msgid "{}在{}"
msgstr "{1} has {0}"
)po";

TextCatalog Sample() {
    std::vector<CatalogProblem> problems;
    TextCatalog catalog = TextCatalog::Parse(Po, problems);
    // The sample is meant to parse without complaint, so each problem fails the calling test and
    // shows its line.
    for (const CatalogProblem& p : problems) ADD_FAILURE() << "line " << p.line << ": " << p.message;
    return catalog;
}

TEST(TextCatalog, TakesTranslatedEntriesAndLeavesOutTheHeaderFuzzyObsoleteAndUntranslated) {
    const TextCatalog c = Sample();
    // Four entries are left out: the header with its empty msgid, the fuzzy one, the one with an
    // empty msgstr and the one commented out with #~.
    EXPECT_EQ(c.Size(), 8u);
    EXPECT_EQ(c.Text("暂停"), "Paused");
    // Neighbouring quoted strings are joined, and \n and \" are decoded in them.
    EXPECT_EQ(c.Text("第一行\n第二行"), "First line\nSecond \"line\"");
    EXPECT_FALSE(c.Find("继续"));
    EXPECT_FALSE(c.Find("返回"));
    EXPECT_FALSE(c.Find("旧的"));
    EXPECT_FALSE(c.Find(""));
}

struct DrawnCase {
    const char* name;
    const char* canonical;
    const char* drawn;
};
class Drawn : public testing::TestWithParam<DrawnCase> {};

TEST_P(Drawn, IsTheEntryOrAMatchingPatternOrTheTextItself) { EXPECT_EQ(Sample().Text(GetParam().canonical), GetParam().drawn); }

// In PiecesReordered the pieces are 3 and 猪, and "{1} has {0}" puts the second first, counting
// from zero. 鸟 has no entry, so that whole text stays Chinese rather than come out half
// translated. In AnEmptyPieceIsNoMatch nothing stands between the two spaces, and a piece needs at
// least one character.
INSTANTIATE_TEST_SUITE_P(Texts, Drawn, testing::Values(
    DrawnCase{"Exact", "猪", "pig"},
    DrawnCase{"NumberInAPattern", "本局价值 12 金币", "This run is worth 12 gold"},
    DrawnCase{"PieceTranslatedByItsEntry", "目标：找到并击杀一只猪", "Goal: find and kill a pig"},
    DrawnCase{"PiecesReordered", "3在猪", "pig has 3"},
    DrawnCase{"GenericPatternWithKnownPieces", "猪：猪", "pig: pig"},
    // "{}：{}" would give "Paused: pig"; the pattern with more fixed text wins.
    DrawnCase{"MostFixedTextFirst", "暂停：猪", "Paused on pig"},
    DrawnCase{"UntranslatedChineseInAPieceStopsThePattern", "目标：找到并击杀一只鸟", "目标：找到并击杀一只鸟"},
    DrawnCase{"AnEmptyPieceIsNoMatch", "本局价值  金币", "本局价值  金币"},
    DrawnCase{"NoChineseReadsTheSame", "LV.3", "LV.3"},
    DrawnCase{"UnknownText", "未知", "未知"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextCatalog, AnEmptyCatalogIsTheCanonicalLanguage) {
    const TextCatalog none;
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Text("暂停"), "暂停");
    EXPECT_EQ(none.Format("{}：{}", {"F1", "暂停"}), "F1：暂停");
}

// Text gives up on a pattern when a Chinese piece has no entry, but Format fills it in all the
// same, as the last check here shows.
TEST(TextCatalog, FormatFillsTheTranslatedPatternWithTranslatedPieces) {
    const TextCatalog c = Sample();
    EXPECT_EQ(c.Format("{}：{}", {"F1", "暂停"}), "F1: Paused");
    EXPECT_EQ(c.Format("{}在{}", {"3", "猪"}), "pig has 3");
    // A pattern the catalog lacks is filled as it stands; a piece it lacks stays as it is.
    EXPECT_EQ(c.Format("{} {}", {"猪", "鸟"}), "pig 鸟");
}

TEST(TextCatalog, ReportsWhatItCannotTakeWithTheLineAndUsesTheRest) {
    std::vector<CatalogProblem> problems;
    const TextCatalog c = TextCatalog::Parse(R"po(msgid "a{}"
msgstr "{} and {}"

msgid "b{}{}"
msgstr "x"

msgid "猪"
msgstr "pig"

msgid "猪"
msgstr "hog"

msgctxt "menu"
msgid "c"
msgstr "C"

msgid "d"
msgid_plural "ds"
msgstr[0] "D"
msgstr[1] "Ds"

msgid "e\q"
msgstr "E"
this is no po line
msgid "f"

msgid "鹿"
msgstr "deer"
)po", problems);
    // Only the first 24 bytes of each message are compared, so the rest of the wording can change.
    std::vector<std::pair<int, std::string>> got;
    for (const CatalogProblem& p : problems) got.emplace_back(p.line, p.message.substr(0, 24));
    // Entries with a context or a plural are reported at their msgid line, 14 and 17, and not at
    // the keyword that causes it. The first msgstr has two places for the single piece of its
    // msgid. In b{}{} there is no fixed text to tell where one piece ends and the next begins.
    const std::vector<std::pair<int, std::string>> want{
        {1, "the translation places p"}, {4, "two pieces side by side "}, {10, "the msgid is given twice"},
        {14, "msgctxt is not used (dra"}, {17, "plural forms are not use"}, {22, "unknown escape \\q"},
        {24, "not a line of a .po cata"}, {25, "msgid without msgstr; en"}};
    EXPECT_EQ(got, want);
    // Of two entries with the same msgid the first one stays in use.
    EXPECT_EQ(c.Text("猪"), "pig");
    EXPECT_EQ(c.Text("鹿"), "deer");
    // Only 猪 and 鹿 are left; the latter shows that parsing goes on after the faulty entries.
    EXPECT_EQ(c.Size(), 2u);
}

}  // namespace
}  // namespace prowl
