// TextLayout: UTF-8 text broken into lines and placed as glyph quads inside a UI rectangle.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "backends/sdl/render/Font.h"
#include "backends/sdl/render/GlyphAtlas.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace prowl {

/// One glyph to draw: its rectangle in the element's units (y up) and its pixels in the atlas.
struct TextQuad {
    Vec2 min, max;
    PixelRect atlasRect;
};

struct TextBlock {
    std::string_view text;
    float fontSize = 14;      ///< element units
    float pixelsPerUnit = 1;  ///< screen pixels per element unit, so glyphs are rasterised sharp
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    Vec2 rectMin, rectMax;    ///< the element's rectangle in its own units
};

/// Lays the text out: lines break at "\n" and, when wrapping, at spaces or between CJK
/// characters so they fit the rectangle's width (never before closing punctuation or after
/// opening punctuation; a word wider than the line is split);
/// lines are aligned in the rectangle and may overflow it vertically. Line measures come
/// from `font`, glyphs from `atlas`, both at the block's pixel size.
void LayoutText(const TextBlock& block, const Font& font, GlyphAtlas& atlas, std::vector<TextQuad>& out);

/// The pixel size glyphs of a block are rasterised at (rounded, at least 1, at most 256).
int TextPixelSize(const TextBlock& block);

}  // namespace prowl
