// Font loading (tables checked against the file first) and glyph rasterisation with stb_truetype or the built-in bitmap.
#include "backends/sdl/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "backends/sdl/render/BuiltInFont.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace prowl {

// Loads a font file, or falls back to a built-in bitmap, and turns codepoints into line metrics
// and 8-bit coverage bitmaps. Load reads the whole file and has CheckFontTables go over it before
// stb_truetype sees it; the bytes then stay in Impl, because the font info points into them. Empty
// data marks the built-in font, and Metrics, Rasterize and HasGlyph branch on that first.
// LoadDefault returns a font in every case and fills in the error when the built-in one had to
// step in.
struct Font::Impl {
    std::vector<unsigned char> data;  // empty: the built-in bitmap font
    stbtt_fontinfo info{};
    bool BuiltIn() const { return data.empty(); }
};

namespace {

// Big-endian reads that fail instead of reading past the end.
struct FontBytes {
    const std::vector<unsigned char>& d;
    // Compared by subtraction because `at + count` could wrap around for huge values. In a
    // 100-byte file Has(98, 2) holds and Has(99, 2) does not.
    bool Has(uint64_t at, uint64_t count) const { return at <= d.size() && count <= d.size() - at; }
    std::optional<uint32_t> U16(uint64_t at) const {
        if (!Has(at, 2)) return std::nullopt;
        return uint32_t(d[at]) << 8 | d[at + 1];
    }
    std::optional<uint32_t> U32(uint64_t at) const {
        if (!Has(at, 4)) return std::nullopt;
        return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
    }
};

// The offset counts from the start of the file, even for a font inside a collection.
struct Table {
    uint64_t offset = 0, length = 0;
};

// What stb_truetype reads at load and per glyph must lie inside the file: the collection
// header, the table directory, the tables it needs, the character map's subtables and every
// glyph's place. stb_truetype checks none of it, so a truncated file would be read past its
// end. Returns why the font is refused, or nothing.
std::optional<std::string> CheckFontTables(const std::vector<unsigned char>& data) {
    const FontBytes b{data};
    uint64_t font = 0;
    // A file under four bytes gives no value here, compares unequal and is then refused at the
    // table count. An empty file therefore never loads and cannot be mistaken for the built-in
    // font.
    if (b.U32(0) == 0x74746366u) {  // "ttcf": a collection; the game uses its first font
        auto count = b.U32(8);
        auto first = b.U32(12);
        if (!count || *count == 0 || !first) return "a font collection with no font";
        font = *first;
    }
    auto tableCount = b.U16(font + 4);
    // A 12-byte header is followed by 16 bytes per table, so ten tables need 172 bytes. Once this
    // holds, the reads of directory entries below cannot come back empty and may be dereferenced.
    if (!tableCount || !b.Has(font + 12, uint64_t(*tableCount) * 16)) return "its table directory is cut short";
    auto find = [&](const char* tag) -> std::optional<Table> {
        // Packs the four letters in file order, so "head" becomes 0x68656164.
        const uint32_t want = uint32_t(tag[0]) << 24 | uint32_t(tag[1]) << 16 | uint32_t(tag[2]) << 8 | uint32_t(tag[3]);
        for (uint64_t i = 0, at = font + 12; i < *tableCount; ++i, at += 16)
            if (b.U32(at) == want) return Table{*b.U32(at + 8), *b.U32(at + 12)};
        return std::nullopt;
    };
    // Every listed table is checked, also those not used here. After this, a check against a
    // table's own length is enough to allow reads inside it.
    for (uint64_t i = 0, at = font + 12; i < *tableCount; ++i, at += 16)
        if (!b.Has(*b.U32(at + 8), *b.U32(at + 12))) return "a table lies past the end of the file";
    auto head = find("head"), hhea = find("hhea"), hmtx = find("hmtx"), maxp = find("maxp"), cmap = find("cmap");
    auto glyf = find("glyf"), loca = find("loca");
    if (!head || !hhea || !hmtx || !maxp || !cmap) return "a table it needs is missing";
    // These lengths cover the fixed fields read below, such as the two bytes at 34 in hhea, at 4
    // in maxp and at 50 in head.
    if (head->length < 54 || hhea->length < 36 || maxp->length < 6 || cmap->length < 4) return "a table is too short";
    const uint32_t hMetrics = *b.U16(hhea->offset + 34);
    if (uint64_t(hMetrics) * 4 > hmtx->length) return "its metrics table is too short";
    const uint32_t subtables = *b.U16(cmap->offset + 2);
    // Four bytes of header, then eight per subtable, the last four of which hold its offset from
    // the start of cmap; hence the `+ 4 + i * 8 + 4` in the loop.
    if (4 + uint64_t(subtables) * 8 > cmap->length) return "its character map is cut short";
    for (uint64_t i = 0; i < subtables; ++i) {
        const uint64_t at = cmap->offset + *b.U32(cmap->offset + 4 + i * 8 + 4);
        auto format = b.U16(at);
        if (!format || at + 8 > cmap->offset + cmap->length) return "a character map lies outside its table";
        // Either read stays within the eight bytes the test above made sure of.
        const uint64_t length = *format >= 8 ? *b.U32(at + 4) : *b.U16(at + 2);
        if (at + length > cmap->offset + cmap->length) return "a character map lies outside its table";
    }
    if (!glyf || !loca) return std::nullopt;  // outlines in CFF: stb_truetype bounds those itself
    const uint32_t glyphs = *b.U16(maxp->offset + 4);
    const bool longOffsets = *b.U16(head->offset + 50) != 0;
    // The index has one entry more than there are glyphs, since a glyph ends where the next
    // begins: 100 glyphs take 404 bytes with long offsets, 202 with short ones. The loop below
    // reads that extra entry too.
    if ((uint64_t(glyphs) + 1) * (longOffsets ? 4 : 2) > loca->length) return "its glyph index is cut short";
    for (uint64_t g = 0; g <= glyphs; ++g) {
        // Short offsets are stored halved, so a stored 50 means byte 100.
        const uint64_t place = longOffsets ? *b.U32(loca->offset + g * 4) : uint64_t(*b.U16(loca->offset + g * 2)) * 2;
        // A place equal to the length is allowed, as the final entry marks the end of the last
        // glyph.
        if (place > glyf->length) return "a glyph lies past the end of its table";
    }
    return std::nullopt;
}

}  // namespace

Font::Font(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

const std::vector<std::string>& Font::SearchPaths() {
    static const std::vector<std::string> paths{
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/local/share/fonts/wqy-microhei.ttc",
    };
    return paths;
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (std::optional<std::string> problem = CheckFontTables(impl->data)) {
        error = path + " is not a usable font (" + *problem + ")";
        return nullptr;
    }
    // stb_truetype keeps this pointer, so the data must not be changed or resized afterwards.
    // Moving `impl` hands over the pointer to Impl and leaves the bytes where they are.
    int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(path, std::move(impl)));
}

std::unique_ptr<Font> Font::LoadDefault(std::string& error) {
    for (const std::string& path : SearchPaths()) {
        std::ifstream probe(path, std::ios::binary);
        if (!probe) continue;
        // The first file that opens decides. If it turns out unusable, the later paths are not
        // tried and the error from Load goes out with the built-in font.
        if (std::unique_ptr<Font> font = Load(path, error)) return font;
        return BuiltIn();
    }
    error = "the font wqy-microhei.ttc is missing; install the package fonts-wqy-microhei";
    return BuiltIn();
}

// A fresh Impl has no data, which is what marks the font as built-in.
std::unique_ptr<Font> Font::BuiltIn() { return std::unique_ptr<Font>(new Font("built-in", std::make_unique<Impl>())); }

LineMetrics Font::Metrics(int pixelSize) const {
    if (impl_->BuiltIn()) {
        // At pixelSize 26 the scale is 2, giving an ascent of 24 and a descent of 8.
        const float scale = static_cast<float>(pixelSize) / BuiltInEm;
        return {BuiltInBaseline * scale, (BuiltInCellHeight - BuiltInBaseline) * scale, 0};
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    // pixelSize is the em size, not the line height. Rasterize uses the same scale, so glyphs and
    // line metrics agree.
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    // stb_truetype reports the descent as negative below the baseline; the sign is turned to match
    // the built-in font's positive value.
    return {ascent * scale, -descent * scale, gap * scale};
}

GlyphBitmap Font::Rasterize(uint32_t codepoint, int pixelSize) const {
    if (impl_->BuiltIn()) return RasterizeBuiltIn(codepoint, pixelSize);
    GlyphBitmap g;
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    // A codepoint the font lacks gives glyph 0, the font's own missing-glyph shape, which is then
    // drawn like any other.
    int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    g.advance = advance * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    g.left = x0;
    // The box's y counts down from the baseline, so y0 = -9 means the top row lies 9 pixels above
    // it.
    g.top = -y0;
    // A space has an empty box: it keeps its advance but gets no pixels.
    if (g.width == 0 || g.height == 0) {
        g.width = g.height = 0;
        return g;
    }
    g.pixels.assign(static_cast<size_t>(g.width) * g.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, g.pixels.data(), g.width, g.height, g.width, scale, scale, glyph);
    return g;
}

// The cell scaled to the size, nearest pixel; a codepoint it lacks is an empty box.
GlyphBitmap Font::RasterizeBuiltIn(uint32_t codepoint, int pixelSize) {
    static constexpr std::array<uint8_t, 16> box{0, 0, 0, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0, 0, 0, 0};
    const std::array<uint8_t, 16>& rows = BuiltInGlyph(codepoint) ? *BuiltInGlyph(codepoint) : box;
    // Sizes below 1 count as 1, so the scale stays above zero for the divisions in the loop.
    const float scale = static_cast<float>(std::max(1, pixelSize)) / BuiltInEm;
    GlyphBitmap g;
    g.advance = BuiltInCellWidth * scale;
    // The bitmap is rounded to whole pixels while the advance keeps its fraction: at size 20 the
    // advance is about 12.3, the bitmap 12 by 25 and the top 18.
    g.width = std::max(1, static_cast<int>(std::lround(BuiltInCellWidth * scale)));
    g.height = std::max(1, static_cast<int>(std::lround(BuiltInCellHeight * scale)));
    g.left = 0;
    g.top = static_cast<int>(std::lround(BuiltInBaseline * scale));
    g.pixels.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            // Each output pixel looks up its cell pixel: at scale 2, column 5 reads cell column 2,
            // whose bit is 0x80 >> 2 = 0x20. The min keeps the index inside the cell.
            const int cx = std::min(BuiltInCellWidth - 1, static_cast<int>(x / scale));
            const int cy = std::min(BuiltInCellHeight - 1, static_cast<int>(y / scale));
            if (rows[cy] & (0x80 >> cx)) g.pixels[static_cast<size_t>(y) * g.width + x] = 255;
        }
    return g;
}

bool Font::HasGlyph(uint32_t codepoint) const {
    if (impl_->BuiltIn()) return BuiltInGlyph(codepoint) != nullptr;
    // Index 0 means missing, so this tells a real glyph from the placeholder Rasterize would draw.
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

}  // namespace prowl
