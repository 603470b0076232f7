// Sprite art: every icon draws a symbol, stretchable kinds carry their nine-slice border, and
// painted sprites share their pixels.
#include "content/ui/SpriteArt.h"

#include <gtest/gtest.h>

namespace prowl::test {
namespace {

/// Share of the picture's pixels that are at least half covered.
float Coverage(const GeneratedPicture& p) {
    int covered = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) covered += p.rgba[i] >= 128;
    return static_cast<float>(covered) / static_cast<float>(p.width * p.height);
}

class Icons : public testing::TestWithParam<std::string_view> {};

TEST_P(Icons, DrawASymbolThatLeavesTheCornersClear) {
    std::string kind = "icon." + std::string(GetParam());
    ASSERT_TRUE(IsGeneratedKind(kind));
    GeneratedPicture p = GeneratePicture(kind, 64, 64);
    ASSERT_EQ(p.rgba.size(), 64u * 64 * 4);
    EXPECT_GT(Coverage(p), 0.05f) << kind;
    EXPECT_LT(Coverage(p), 0.8f) << kind;
    EXPECT_EQ(p.rgba[3], 0) << kind;
}

INSTANTIATE_TEST_SUITE_P(All, Icons, testing::ValuesIn(IconNames().begin(), IconNames().end()),
                         [](const auto& c) { return std::string(c.param); });

TEST(SpriteArt, StretchableKindsCarryTheirNineSliceBorder) {
    GeneratedPicture rounded = GeneratePicture("rounded:12", 64, 48);
    EXPECT_EQ(rounded.border, 12);
    EXPECT_EQ(rounded.rgba[3], 0);                                       // the corner is cut
    EXPECT_EQ(rounded.rgba[(24 * 64 + 32) * 4 + 3], 255);                // the middle is solid
    EXPECT_EQ(GeneratePicture("bar", 100, 20).border, 10);
    EXPECT_EQ(GeneratePicture("circle", 32, 32).border, 0);
    EXPECT_FALSE(IsGeneratedKind("sparkles"));
    EXPECT_GT(Coverage(GeneratePicture("sparkles", 8, 8)), 0.99f);  // unknown kinds are plain
}

TEST(SpriteArt, PaintedSpritesOfOneKindAndSizeShareTheirPixels) {
    SpriteHandle a = PaintedSprite("rounded:12", 64, 48), b = PaintedSprite("rounded:12", 64, 48);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rgba, b->rgba);
    EXPECT_EQ(a->border, 12);
    EXPECT_EQ(a->width, 64);
    EXPECT_NE(PaintedSprite("rounded:12", 32, 32)->rgba, a->rgba);
}

}  // namespace
}  // namespace prowl::test
