// The splash painting: sky, sun, three ridges of hills, a lake, pines and a vignette.
#include "content/flow/SplashArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/Noise.h"
#include "engine/SceneAssets.h"

namespace prowl {
namespace {

constexpr int Width = 960, Height = 540;

struct Rgb {
    float r, g, b;
};
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Hex(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

const Rgb Zenith = Hex(38, 44, 92), Horizon = Hex(250, 168, 96), SunGlow = Hex(255, 226, 160);
constexpr float SunX = 0.68f * Width, SunY = 0.40f * Height, SunRadius = 26;
constexpr float LakeTop = 0.63f * Height, LakeBottom = 0.74f * Height;

Rgb Sky(float x, float y) {
    Rgb c = Mix(Zenith, Horizon, std::pow(std::clamp(y / LakeTop, 0.0f, 1.0f), 1.6f));
    const float d = std::hypot(x - SunX, y - SunY);
    const float glow = std::exp(-d / 140.0f) * 0.7f + (d < SunRadius ? 1.0f : 0.0f);
    return Mix(c, SunGlow, std::min(glow, 1.0f));
}

/// The top of a ridge at column x: higher ridges are farther and paler.
struct Ridge {
    float base, amplitude, scale;
    uint32_t seed;
    Rgb color;
    float Top(float x) const { return base - amplitude * FractalNoise(x / scale, 0.5f, seed, 5); }
};

const Ridge Ridges[] = {
    {0.56f * Height, 120, 260, 11, Hex(150, 110, 128)},  // far mountains, hazed into the sky
    {0.62f * Height, 70, 170, 23, Hex(86, 72, 96)},      // middle hills above the lake
    {0.86f * Height, 90, 230, 37, Hex(34, 36, 44)},      // the near slope with its pines
};

struct Pine {
    float x, top, foot;
};

/// Everything that depends on the column only, worked out once: the ridges' tops and the pines.
struct Layout {
    std::vector<float> tops[3];
    std::vector<Pine> pines;

    Layout() {
        for (int r = 0; r < 3; ++r) {
            tops[r].resize(Width);
            for (int x = 0; x < Width; ++x) tops[r][x] = Ridges[r].Top(static_cast<float>(x));
        }
        // The pines stand on the near slope; each is a stack of three narrowing triangles.
        for (int i = 0; i < 44; ++i) {
            const float px = SeededRange(91, i, -20, Width + 20);
            const float tall = SeededRange(92, i, 50, 130);
            const float foot = Ridges[2].Top(px) + 12;
            pines.push_back({px, foot - tall, foot});
        }
    }

    bool Pined(float x, float y) const {
        for (const Pine& p : pines) {
            if (y < p.top || y > p.foot) continue;
            const float tall = p.foot - p.top;
            const float along = (y - p.top) / tall;  // 0 at the tip, 1 at the foot
            const float tier = std::fmod(along * 3, 1.0f);
            const float half = tall * 0.22f * (0.35f + 0.65f * tier) * (0.5f + 0.5f * along);
            if (std::fabs(x - p.x) < half || (along > 0.9f && std::fabs(x - p.x) < 3)) return true;
        }
        return false;
    }
};

Rgb Pixel(const Layout& layout, int px, int py) {
    const float x = static_cast<float>(px), y = static_cast<float>(py);
    Rgb c = Sky(x, y);
    if (y > LakeTop && y < LakeBottom) {
        // The lake mirrors the sky above the horizon, darkened, broken by ripples.
        const float mirrored = 2 * LakeTop - y;
        const float ripple = ValueNoise(x / 40.0f, y / 2.5f, 5) * 0.25f;
        c = Mix(Sky(x + ripple * 30, mirrored), Hex(40, 44, 70), 0.35f + ripple);
    }
    for (int r = 0; r < 3; ++r) {
        // The far and middle ridges stand behind the lake.
        if (r < 2 && y > LakeTop) continue;
        const float top = layout.tops[r][static_cast<size_t>(px)];
        if (y >= top) {
            const float depth = std::clamp((y - top) / 120.0f, 0.0f, 1.0f);
            c = Mix(Ridges[r].color, Mix(Ridges[r].color, Hex(20, 18, 26), 0.5f), depth);
        }
    }
    if (layout.Pined(x, y)) c = Hex(18, 22, 26);
    // Grass at the very front and a soft vignette round the edges.
    if (y > 0.93f * Height) c = Mix(c, Hex(12, 14, 16), 0.6f);
    const float dx = x / Width - 0.5f, dy = y / Height - 0.5f;
    const float vignette = 1 - 0.55f * std::clamp(dx * dx * 1.6f + dy * dy * 2.2f, 0.0f, 1.0f);
    return {c.r * vignette, c.g * vignette, c.b * vignette};
}

struct Splash {
    SpriteHandle picture;
};

Splash Paint() {
    const Layout layout;
    std::vector<uint8_t> rgba(static_cast<size_t>(Width) * Height * 4);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Rgb c = Pixel(layout, x, y);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * Width + x) * 4];
            p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = 255;
        }
    }
    return {Sprite::FromPixels("splash", Width, Height, std::move(rgba))};
}

}  // namespace

SpriteHandle SplashPicture() { return SceneAssets::Current().GetOrMake<Splash>(Paint).picture; }

void PrepareSplash() { SceneAssets::Current().Upload(SplashPicture()); }

}  // namespace prowl
