// Text layout with the game's font (line breaks, alignment, UTF-8).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backends/sdl/render/Font.h"
#include "backends/sdl/render/TextLayout.h"

namespace prowl::test {
namespace {

// Lays short texts out in a rectangle and judges the result by the positions of the glyph quads
// alone. The fixture loads the default font and an atlas that rasterizes through it; Layout fills
// a TextBlock at font size 20, and Rows turns quads into lines. The y axis points up, so the first
// line has the largest y. The last two tests need no fixture and cover UTF-8 decoding and a font
// file that cannot be opened.
class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font_ = Font::LoadDefault(error);
        if (!error.empty()) GTEST_SKIP() << error;  // the layout cases need the real font
        atlas_ = std::make_unique<GlyphAtlas>([this](uint32_t cp, int px) { return font_->Rasterize(cp, px); });
    }
    /// The lines of laid-out glyphs, top first: glyph tops within a line differ by less than
    /// half a line (x-height against ascenders), tops of different lines by a whole one.
    std::vector<float> Rows(const std::vector<TextQuad>& quads) {
        std::vector<float> tops;
        for (const TextQuad& q : quads) tops.push_back(q.max.y);
        std::sort(tops.begin(), tops.end(), std::greater<>());
        std::vector<float> rows;
        // With the tops sorted downwards, each is compared with the first top of the current row:
        // 95, 90, 71 gives the rows 95 and 71.
        for (float t : tops)
            if (rows.empty() || rows.back() - t > 10) rows.push_back(t);
        return rows;
    }
    std::vector<TextQuad> Layout(const char* text, Vec2 size, TextAlign align = TextAlign::UpperLeft, bool wrap = true) {
        TextBlock b;
        b.text = text;
        b.fontSize = 20;
        b.alignment = align;
        b.wrap = wrap;
        b.rectMin = {0, 0};
        b.rectMax = size;
        std::vector<TextQuad> out;
        LayoutText(b, *font_, *atlas_, out);
        return out;
    }
    // Declared before the atlas, and so destroyed after it, because the atlas's callback
    // rasterizes through this font.
    std::unique_ptr<Font> font_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesToFitTheWidthAndBreaksAtNewlines) {
    EXPECT_EQ(Rows(Layout("hunt the deer", {400, 100})).size(), 1u);
    // 60 units hold any one of the words but no two together, hence three lines.
    auto narrow = Layout("hunt the deer", {60, 100});
    EXPECT_EQ(Rows(narrow).size(), 3u);
    for (const TextQuad& q : narrow) EXPECT_LE(q.max.x, 60.5f);
    EXPECT_EQ(Rows(Layout("hunt the deer", {60, 100}, TextAlign::UpperLeft, false)).size(), 1u);
    EXPECT_EQ(Rows(Layout("one\ntwo", {400, 100})).size(), 2u);
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersAndEveryGlyphIsDrawn) {
    auto quads = Layout("猎手在森林里寻找猎物", {70, 200});
    // There are no spaces to break at, and none of the ten characters may get lost at a line
    // break.
    EXPECT_EQ(quads.size(), 10u);
    EXPECT_GE(Rows(quads).size(), 3u);
    EXPECT_TRUE(font_->HasGlyph(U'猎'));
}

// A line of exactly six characters' width: the seventh moves to a new line, and punctuation
// that cannot start one takes the character before it along.
TEST_F(TextLayoutTest, PunctuationNeverStartsOrEndsALineAlone) {
    // The left edge of the seventh glyph, measured on an unbroken line, is where six characters
    // end; the extra half unit keeps rounding from pushing the sixth out.
    const float six = Layout("猎手寻找猎物们", {1000, 100})[6].min.x + 0.5f;
    struct Case {
        const char* text;
        size_t firstOfSecondLine;  // glyph index
    };
    // A full stop in seventh place may not start a line, so the character before it, index 5,
    // moves down too. In the last case the opening bracket at index 5 would fit but may not end a
    // line, so it goes down with what it encloses.
    for (const Case& c : {Case{"猎手寻找猎物。", 5}, Case{"猎手寻找猎物！", 5}, Case{"猎手寻找猎物们", 6},
                          Case{"猎手寻找猎「物」", 5}}) {
        auto quads = Layout(c.text, {six, 100});
        ASSERT_GT(quads.size(), c.firstOfSecondLine) << c.text;
        // A glyph further left than the one before it marks the start of a new line.
        EXPECT_LT(quads[c.firstOfSecondLine].min.x, quads[c.firstOfSecondLine - 1].min.x) << c.text << ": a new line starts here";
        for (size_t k = c.firstOfSecondLine + 1; k < quads.size(); ++k)
            EXPECT_GT(quads[k].min.x, quads[k - 1].min.x) << c.text << ": one line from here on";
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRectangle) {
    auto left = Layout("Prowl", {300, 100}, TextAlign::UpperLeft);
    auto centre = Layout("Prowl", {300, 100}, TextAlign::MiddleCenter);
    auto right = Layout("Prowl", {300, 100}, TextAlign::LowerRight);
    auto minX = [](const std::vector<TextQuad>& q) { return q.front().min.x; };
    auto maxX = [](const std::vector<TextQuad>& q) { return q.back().max.x; };
    EXPECT_LT(minX(left), 3);
    EXPECT_GT(maxX(right), 296);
    // The middle of the word, not its left edge, has to lie at 300 / 2 = 150.
    EXPECT_NEAR((minX(centre) + maxX(centre)) / 2, 150, 3);
    EXPECT_GT(left.front().max.y, 90);
    EXPECT_LT(right.front().min.y, 10);
}

TEST(Utf8, DecodesEveryLengthAndReplacesBrokenBytes) {
    // One character each of one, two, three and four bytes; C3 A9, for instance, joins the bits
    // 00011 and 101001 to 0xE9.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE7\x8C\x8E\xF0\x9F\x90\xBE"), (std::vector<uint32_t>{'a', 0xE9, 0x730E, 0x1F43E}));
    // FF can never start a character, and decoding goes on with the z behind it. The three-byte
    // character cut off at the end gives one replacement for each of its two bytes.
    EXPECT_EQ(DecodeUtf8("\xFFz\xE7\x8C"), (std::vector<uint32_t>{0xFFFD, 'z', 0xFFFD, 0xFFFD}));
}

TEST(Font, MissingFileIsReportedNotFatal) {
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttc", error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace prowl::test
