// Font files are checked against their size before they are read; the built-in font stands in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backends/sdl/render/Font.h"
#include "platform/ScratchDir.h"

namespace prowl {
namespace {

// Checks that loading a font file cut short gives no font but an error that says so, and that the
// built-in font has ASCII glyphs and draws a box for a character it lacks. The cut files are
// prefixes of the first search path that reads back non-empty, so that test is skipped where there
// is none. The built-in font needs no file.
std::string InstalledFont() {
    for (const std::string& path : Font::SearchPaths())
        if (!test::ReadFile(path).empty()) return path;
    return {};
}

TEST(Font, ACutShortFileIsRefusedNotReadPastItsEnd) {
    const std::string path = InstalledFont();
    if (path.empty()) GTEST_SKIP() << "no font installed";
    const std::string bytes = test::ReadFile(path);
    test::ScratchDir dir;
    for (size_t size : {size_t(1), size_t(11), size_t(40), size_t(300), size_t(4096), size_t(100000), size_t(1000000)}) {
        const std::string cut = dir / ("cut" + std::to_string(size));
        test::WriteFile(cut, bytes.substr(0, size));
        std::string error;
        EXPECT_EQ(Font::Load(cut, error), nullptr) << size;
        EXPECT_NE(error.find("is not a usable font"), std::string::npos) << size << ": " << error;
    }
    std::string error;
    // The uncut file must load, which shows that the refusals above come from the cutting and not
    // from this font.
    EXPECT_NE(Font::Load(path, error), nullptr) << error;
}

TEST(Font, TheBuiltInFontDrawsAsciiAndBoxesTheRest) {
    std::unique_ptr<Font> font = Font::BuiltIn();
    EXPECT_TRUE(font->HasGlyph('A'));
    EXPECT_FALSE(font->HasGlyph(0x72D0));  // 狐
    const GlyphBitmap a = font->Rasterize('A', 26);
    // The 32 rows match the metrics below: 24 of ascent plus 8 of descent.
    EXPECT_EQ(a.width, 16);
    EXPECT_EQ(a.height, 32);
    EXPECT_GT(std::count(a.pixels.begin(), a.pixels.end(), 255), 40);
    const GlyphBitmap space = font->Rasterize(' ', 26);
    EXPECT_EQ(std::count(space.pixels.begin(), space.pixels.end(), 255), 0);
    const GlyphBitmap missing = font->Rasterize(0x72D0, 26);
    EXPECT_GT(std::count(missing.pixels.begin(), missing.pixels.end(), 255), 0) << "a box";
    const LineMetrics m = font->Metrics(26);
    EXPECT_FLOAT_EQ(m.ascent, 24);
    EXPECT_FLOAT_EQ(m.descent, 8);
}

}  // namespace
}  // namespace prowl
