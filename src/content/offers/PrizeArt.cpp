// PrizeArt: discs, rings and symbols laid over one another into each prize's picture.
#include "content/offers/PrizeArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/menu/MenuArt.h"
#include "content/ui/SpriteArt.h"
#include "engine/Math.h"

namespace prowl {
namespace {

// Paints prize pictures pixel by pixel: Picture starts from an empty square, lays a disc and a
// ring on it, then symbols or a portrait, and turns the bytes into a sprite. Canvas::Over does the
// blending for them, so the order of calls is the order of depth. Shape centres a painted sprite
// on a point, and Symbols uses it to set out a row with shadows.
constexpr int Side = 160;

/// A square RGBA picture being painted: layers go over what is there.
struct Canvas {
    std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<size_t>(Side) * Side * 4, 0);

    /// Lays `layer` (straight alpha, `w` × `h`, top row first) into the box of `dw` × `dh`
    /// with its top-left at (x, y), sampled smoothly, its colour multiplied by `tint`.
    void Over(const std::vector<uint8_t>& layer, int w, int h, int x, int y, int dw, int dh, Color tint = Color::White()) {
        // Reads beyond the layer repeat its edge pixel, because the smooth sampling below also
        // asks for column w and, when enlarging, for column -1.
        auto texel = [&](int col, int row, int c) {
            col = std::clamp(col, 0, w - 1);
            row = std::clamp(row, 0, h - 1);
            return layer[(static_cast<size_t>(row) * w + col) * 4 + static_cast<size_t>(c)] / 255.0f;
        };
        const float tints[4] = {tint.r, tint.g, tint.b, tint.a};
        for (int row = 0; row < dh; ++row)
            for (int col = 0; col < dw; ++col) {
                const int px = x + col, py = y + row;
                // Parts of a layer outside the picture are dropped, so callers may place boxes
                // over the edge.
                if (px < 0 || py < 0 || px >= Side || py >= Side) continue;
                // Matches pixel centres: shrinking 200 columns to 100, column 0 samples u = 0.5,
                // midway between texels 0 and 1. At equal sizes u is the column itself and nothing
                // is blurred.
                const float u = (col + 0.5f) * w / dw - 0.5f, v = (row + 0.5f) * h / dh - 0.5f;
                const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
                const float fu = u - u0, fv = v - v0;
                float src[4];
                for (int c = 0; c < 4; ++c)
                    src[c] = tints[c] * ((texel(u0, v0, c) * (1 - fu) + texel(u0 + 1, v0, c) * fu) * (1 - fv) +
                                         (texel(u0, v0 + 1, c) * (1 - fu) + texel(u0 + 1, v0 + 1, c) * fu) * fv);
                uint8_t* d = &rgba[(static_cast<size_t>(py) * Side + px) * 4];
                const float a = src[3];
                // Also keeps the division below from meeting zero, as out is at least a.
                if (a <= 0) continue;
                // The result stays in straight alpha, hence the division by out. Half-opaque paint
                // on an empty pixel keeps its full colour with alpha 0.5; on an opaque pixel the
                // two colours mix evenly and alpha stays 1.
                const float da = d[3] / 255.0f, out = a + da * (1 - a);
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<uint8_t>(std::lround((src[c] * a + d[c] / 255.0f * da * (1 - a)) / out * 255));
                d[3] = static_cast<uint8_t>(std::lround(out * 255));
            }
    }
    void Shape(const char* kind, int size, int cx, int cy, Color tint) {
        const SpriteHandle s = PaintedSprite(kind, size, size);
        Over(*s->rgba, s->width, s->height, cx - s->width / 2, cy - s->height / 2, s->width, s->height, tint);
    }
};

// Up to three symbols side by side, overlapping a little, centred on the disc.
void Symbols(Canvas& c, const char* icon, int count, Color tint) {
    const int size = count == 1 ? 92 : count == 2 ? 74 : 62;
    // Three symbols are 62 wide with a step of 46, so their centres fall at 34, 80 and 126 and the
    // row just fits the 160 of the picture.
    const int step = size * 3 / 4;
    for (int i = 0; i < count; ++i) {
        const int cx = Side / 2 + (i * 2 - (count - 1)) * step / 2;
        // Rows count downwards, so the second symbol hangs 12 lower than its neighbours.
        const int cy = Side / 2 + (i % 2 ? 8 : -4);
        c.Shape("circle", size + 8, cx, cy, Color{0, 0, 0, 0.25f});  // a shadow, so overlaps read apart
        c.Shape(icon, size, cx, cy, tint);
    }
}

SpriteHandle Picture(const LotteryPrize::Prize& prize, size_t index) {
    using Kind = LotteryPrize::Kind;
    const Color disc = prize.kind == Kind::Gold      ? Color::Rgb(150, 96, 20)
                       : prize.kind == Kind::Revival ? Color::Rgb(150, 40, 48)
                                                     : Color::Rgb(92, 56, 150);
    Canvas c;
    c.Shape("circle", Side - 4, Side / 2, Side / 2, disc);
    c.Shape("ring", Side - 4, Side / 2, Side / 2, Color::Rgb(250, 204, 72));
    switch (prize.kind) {
    // Below 40 gold shows one coin, 40 to 79 two, 80 and more three.
    case Kind::Gold: Symbols(c, "icon.gold", std::clamp(prize.amount / 40 + 1, 1, 3), Color::Rgb(250, 204, 72)); break;
    case Kind::Revival: Symbols(c, "icon.heart", std::clamp(prize.amount, 1, 3), Color::Rgb(255, 120, 120)); break;
    case Kind::Skin: {
        const auto& portraits = GetMenuArt().skinPortraits;
        // Skins count from 1 while the list counts from 0; a number out of range takes the first
        // or the last portrait.
        const size_t skin = static_cast<size_t>(std::clamp(prize.amount, 1, static_cast<int>(portraits.size())) - 1);
        // The portrait fitted inside the ring.
        if (const SpriteHandle& p = portraits[skin]; p && p->rgba && p->width > 0 && p->height > 0) {
            // The width is fixed at 136 and the height follows the portrait's proportions: a 2:1
            // portrait becomes 136 × 68, placed 46 from the top. Without pixels the bare disc and
            // ring remain.
            const int w = Side - 24, h = w * p->height / p->width;
            c.Over(*p->rgba, p->width, p->height, (Side - w) / 2, (Side - h) / 2, w, h);
        }
        break;
    }
    }
    // The index goes into the name, so two equal prizes still get sprites of different names.
    return Sprite::FromPixels("prize" + std::to_string(index), Side, Side, std::move(c.rgba));
}

}  // namespace

std::vector<SpriteHandle> PrizePictures(const std::vector<LotteryPrize::Prize>& prizes) {
    std::vector<SpriteHandle> pictures;
    for (size_t i = 0; i < prizes.size(); ++i) pictures.push_back(Picture(prizes[i], i));
    return pictures;
}

}  // namespace prowl
