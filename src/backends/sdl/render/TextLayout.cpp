// Line breaking and alignment of UI text.
#include "backends/sdl/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace prowl {
namespace {

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Closing punctuation stays on the line of the character before it, and opening
// punctuation on the line of the one after it, as Chinese and Japanese text is set.
bool StartsNoLine(uint32_t cp) {
    constexpr std::u32string_view closing = U"。，、．！？：；）」』》〉】〕…—～%,.!?:;)]}";
    return closing.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}
bool EndsNoLine(uint32_t cp) {
    constexpr std::u32string_view opening = U"（「『《〈【〔“‘([{";
    return opening.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

struct Line {
    size_t begin, end;  // code point range, trailing spaces excluded from `end`
    float width;
};

}  // namespace

int TextPixelSize(const TextBlock& block) {
    return std::clamp(static_cast<int>(std::lround(block.fontSize * block.pixelsPerUnit)), 1, 256);
}

void LayoutText(const TextBlock& block, const Font& font, GlyphAtlas& atlas, std::vector<TextQuad>& out) {
    if (block.text.empty() || block.fontSize <= 0 || block.pixelsPerUnit <= 0) return;
    int px = TextPixelSize(block);
    // Glyph measures are in pixels; this turns them into element units (and stretches
    // glyphs beyond the largest rasterised size).
    float unit = block.fontSize / static_cast<float>(px);
    std::vector<uint32_t> cps = DecodeUtf8(block.text);
    std::vector<const AtlasGlyph*> glyphs(cps.size(), nullptr);
    std::vector<float> advances(cps.size(), 0);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\n' || cps[i] == '\r') continue;
        glyphs[i] = atlas.Acquire(cps[i] == '\t' ? ' ' : cps[i], px);
        if (glyphs[i]) advances[i] = glyphs[i]->advance * unit;
    }

    float maxWidth = block.rectMax.x - block.rectMin.x;
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0;
    size_t breakAt = 0;     // a line may end before this index (0: no chance yet)
    // A line may end before `i` after a space, or between two characters either of which is
    // CJK, unless punctuation binds them.
    auto canBreakBefore = [&](size_t i) {
        if (i == begin) return false;
        const uint32_t before = cps[i - 1], at = cps[i];
        if (IsSpace(before)) return true;
        return (IsCjk(before) || IsCjk(at)) && !StartsNoLine(at) && !EndsNoLine(before);
    };
    auto endLine = [&](size_t end, size_t next) {
        size_t trimmed = end;
        while (trimmed > begin && IsSpace(cps[trimmed - 1])) --trimmed;
        float w = 0;
        for (size_t k = begin; k < trimmed; ++k) w += advances[k];
        lines.push_back({begin, trimmed, w});
        begin = next;
        width = 0;
        breakAt = 0;
        for (size_t k = begin; k < next; ++k) width += advances[k];
    };
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t cp = cps[i];
        if (cp == '\n') {
            endLine(i, i + 1);
            continue;
        }
        if (cp == '\r') continue;
        if (canBreakBefore(i)) breakAt = i;
        bool fits = !block.wrap || IsSpace(cp) || width + advances[i] <= maxWidth + 1e-3f;
        if (!fits && i > begin) {
            if (breakAt > begin) {
                size_t resume = breakAt;
                while (resume < i && IsSpace(cps[resume])) ++resume;
                endLine(breakAt, resume);
                width = 0;
                for (size_t k = begin; k < i; ++k) width += advances[k];
            } else {
                endLine(i, i);
            }
        }
        width += advances[i];
    }
    endLine(cps.size(), cps.size());

    LineMetrics m = font.Metrics(px);
    float ascent = m.ascent * unit, descent = m.descent * unit;
    float step = m.LineHeight() * unit * block.lineSpacing;
    float blockHeight = ascent + descent + step * static_cast<float>(lines.size() - 1);
    int row = static_cast<int>(block.alignment) / 3, column = static_cast<int>(block.alignment) % 3;
    float top = row == 0   ? block.rectMax.y
                : row == 1 ? (block.rectMin.y + block.rectMax.y + blockHeight) * 0.5f
                           : block.rectMin.y + blockHeight;
    float baseline = top - ascent;
    for (const Line& line : lines) {
        float x = column == 0   ? block.rectMin.x
                  : column == 1 ? (block.rectMin.x + block.rectMax.x - line.width) * 0.5f
                                : block.rectMax.x - line.width;
        for (size_t k = line.begin; k < line.end; ++k) {
            const AtlasGlyph* g = glyphs[k];
            if (!g) continue;
            if (!g->rect.IsEmpty()) {
                Vec2 min{x + g->left * unit, baseline + (g->top - g->rect.height) * unit};
                out.push_back({min, {min.x + g->rect.width * unit, min.y + g->rect.height * unit}, g->rect});
            }
            x += advances[k];
        }
        baseline -= step;
    }
}

}  // namespace prowl
