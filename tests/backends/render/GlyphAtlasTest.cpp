// Glyph sheet packing: no overlaps, growth that keeps placed glyphs, emptying once per frame.
#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/render/AtlasPacker.h"
#include "backends/sdl/render/GlyphAtlas.h"
#include "engine/Random.h"

namespace prowl::test {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Glyphs of a fixed size whose pixels all hold the code point's low byte, so a test can
/// tell which glyph a pixel belongs to.
GlyphAtlas::Rasterizer Boxes(int w, int h, int* calls = nullptr) {
    return [=](uint32_t cp, int) {
        if (calls) ++*calls;
        GlyphBitmap g;
        g.width = w;
        g.height = h;
        g.advance = static_cast<float>(w);
        g.pixels.assign(static_cast<size_t>(w * h), static_cast<uint8_t>(cp & 0xFF));
        return g;
    };
}

TEST(AtlasPacker, PlacesMixedRectanglesWithoutOverlapInsideTheSheet) {
    AtlasPacker packer(256, 256);
    RandomSource rng(3);
    std::vector<PixelRect> placed;
    for (int i = 0; i < 400; ++i) {
        auto r = packer.Insert(rng.Range(4, 30), rng.Range(6, 34));
        if (!r) continue;
        EXPECT_GE(r->x, 0);
        EXPECT_GE(r->y, 0);
        EXPECT_LE(r->x + r->width, 256);
        EXPECT_LE(r->y + r->height, 256);
        for (const PixelRect& other : placed) ASSERT_FALSE(Overlap(*r, other));
        placed.push_back(*r);
    }
    EXPECT_GT(placed.size(), 100u);
    EXPECT_GT(packer.Occupancy(), 0.5f);
}

TEST(AtlasPacker, RefusesWhatCannotFitAndGrowingMakesRoomWithoutMovingAnything) {
    AtlasPacker packer(64, 64);
    EXPECT_FALSE(packer.Insert(65, 10));
    EXPECT_FALSE(packer.Insert(0, 10));
    std::vector<PixelRect> placed;
    while (auto r = packer.Insert(16, 16)) placed.push_back(*r);
    EXPECT_EQ(placed.size(), 16u);
    packer.Grow(128, 128);
    auto more = packer.Insert(16, 16);
    ASSERT_TRUE(more);
    for (const PixelRect& r : placed) EXPECT_FALSE(Overlap(*more, r));
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceAndCopiesItsPixels) {
    int calls = 0;
    GlyphAtlas atlas(Boxes(10, 12, &calls), 64, 256);
    const AtlasGlyph* a = atlas.Acquire('A', 20);
    const AtlasGlyph* again = atlas.Acquire('A', 20);
    const AtlasGlyph* larger = atlas.Acquire('A', 30);
    ASSERT_TRUE(a && larger);
    EXPECT_EQ(a, again);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(atlas.Pixels()[static_cast<size_t>(a->rect.y * atlas.Width() + a->rect.x)], 'A');
    // The padding around a glyph stays empty.
    EXPECT_EQ(atlas.Pixels()[static_cast<size_t>((a->rect.y - 1) * atlas.Width() + a->rect.x)], 0);
}

TEST(GlyphAtlas, GrowsKeepingGlyphsThenEmptiesOnceWhenFullAtItsLargest) {
    GlyphAtlas atlas(Boxes(14, 14), 32, 64);
    uint32_t generation = atlas.Generation();
    const AtlasGlyph* first = atlas.Acquire(1, 12);
    PixelRect firstRect = first->rect;
    for (uint32_t cp = 2; cp <= 9; ++cp) ASSERT_TRUE(atlas.Acquire(cp, 12));
    EXPECT_EQ(atlas.Width(), 64);
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.Acquire(1, 12)->rect, firstRect);
    EXPECT_EQ(atlas.Pixels()[static_cast<size_t>(firstRect.y * 64 + firstRect.x)], 1);

    // Sixteen 16-pixel cells fill the 64-pixel sheet; the next frame's first new glyph empties it.
    for (uint32_t cp = 10; cp <= 16; ++cp) ASSERT_TRUE(atlas.Acquire(cp, 12));
    atlas.BeginFrame();
    generation = atlas.Generation();
    ASSERT_TRUE(atlas.Acquire(100, 12));
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.GlyphCount(), 1u);

    // Within that same frame the sheet fills again, and then glyphs are left out rather
    // than emptying it a second time under the text already laid out.
    for (uint32_t cp = 101; cp <= 115; ++cp) ASSERT_TRUE(atlas.Acquire(cp, 12));
    generation = atlas.Generation();
    EXPECT_EQ(atlas.Acquire(200, 12), nullptr);
    EXPECT_EQ(atlas.Generation(), generation);
    EXPECT_EQ(atlas.GlyphCount(), 16u);
}

TEST(GlyphAtlas, BlankGlyphsTakeNoRoomAndDirtyRowsCoverNewGlyphs) {
    GlyphAtlas atlas([](uint32_t, int) { return GlyphBitmap{0, 0, 0, 0, 5.0f, {}}; }, 32, 32);
    atlas.TakeDirtyRows();
    const AtlasGlyph* space = atlas.Acquire(' ', 16);
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->rect.IsEmpty());
    EXPECT_FLOAT_EQ(space->advance, 5.0f);
    EXPECT_EQ(atlas.TakeDirtyRows(), std::make_pair(0, 0));

    GlyphAtlas boxes(Boxes(6, 8), 32, 32);
    boxes.TakeDirtyRows();
    const AtlasGlyph* g = boxes.Acquire('x', 10);
    auto [first, end] = boxes.TakeDirtyRows();
    EXPECT_LE(first, g->rect.y);
    EXPECT_GE(end, g->rect.y + g->rect.height);
}

}  // namespace
}  // namespace prowl::test
