// Font: a TrueType font (Latin and CJK) read from the system, measured and rasterised per glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/render/GlyphAtlas.h"

namespace prowl {

/// Vertical measures of a line at one pixel size, in pixels: ascent above the baseline,
/// descent below it (positive), and the extra gap between lines.
struct LineMetrics {
    float ascent = 0, descent = 0, lineGap = 0;
    float LineHeight() const { return ascent + descent + lineGap; }
};

/// Sizes are em sizes in pixels, as UI font sizes are meant. Glyphs the font lacks come out
/// as its missing-glyph box.
class Font {
public:
    /// Where the game's font is looked for, first match wins.
    static const std::vector<std::string>& SearchPaths();
    /// The first font of the collection or font file at `path`, its tables checked against
    /// the file's size first; null with `error` set when the file is missing, cut short or
    /// not a font.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
    /// The game's font (WenQuanYi Micro Hei). When it is missing or unusable, the built-in
    /// font, with `error` saying why (naming the package when it is not installed).
    static std::unique_ptr<Font> LoadDefault(std::string& error);
    /// Printable ASCII from a bitmap inside the program; every other character is a box.
    static std::unique_ptr<Font> BuiltIn();

    ~Font();
    LineMetrics Metrics(int pixelSize) const;
    GlyphBitmap Rasterize(uint32_t codepoint, int pixelSize) const;
    bool HasGlyph(uint32_t codepoint) const;
    const std::string& Path() const { return path_; }

private:
    struct Impl;
    Font(std::string path, std::unique_ptr<Impl> impl);
    static GlyphBitmap RasterizeBuiltIn(uint32_t codepoint, int pixelSize);
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace prowl
