// Checks that a screenshot is not blank: the sky, ground and HUD regions each have their own
// colour and the picture has many colours. Usage: screenshot_check FILE.png
#include <cmath>
#include <cstdio>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Mean colour of the rectangle given in fractions of the picture.
Mean RegionMean(const unsigned char* px, int w, int h, double x0, double y0, double x1, double y1) {
    Mean m;
    int n = 0;
    for (int y = int(y0 * h); y < int(y1 * h); ++y)
        for (int x = int(x0 * w); x < int(x1 * w); ++x) {
            const unsigned char* p = px + (y * w + x) * 3;
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
            ++n;
        }
    if (n) m = {m.r / n, m.g / n, m.b / n};
    return m;
}

double Distance(Mean a, Mean b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
        return 2;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &channels, 3);
    if (!px) {
        std::fprintf(stderr, "screenshot_check: cannot read %s\n", argv[1]);
        return 1;
    }
    // Rows from the top: the sky above the horizon, the ground below, the stat bars top left.
    Mean sky = RegionMean(px, w, h, 0.35, 0.16, 0.65, 0.22);
    Mean ground = RegionMean(px, w, h, 0.30, 0.72, 0.70, 0.82);
    Mean hud = RegionMean(px, w, h, 0.06, 0.04, 0.22, 0.07);
    std::set<unsigned> colours;
    for (int i = 0; i < w * h; i += 7) colours.insert(px[i * 3] << 16 | px[i * 3 + 1] << 8 | px[i * 3 + 2]);
    stbi_image_free(px);

    std::printf("sky %.0f %.0f %.0f, ground %.0f %.0f %.0f, hud %.0f %.0f %.0f, %zu colours\n", sky.r, sky.g, sky.b,
                ground.r, ground.g, ground.b, hud.r, hud.g, hud.b, colours.size());
    bool distinct = Distance(sky, ground) > 40 && Distance(sky, hud) > 40 && Distance(ground, hud) > 40;
    bool rich = colours.size() > 200;
    if (!distinct || !rich) {
        std::printf("FAIL: the screenshot looks blank\n");
        return 1;
    }
    std::printf("1 passed, 0 failed\n");
    return 0;
}
