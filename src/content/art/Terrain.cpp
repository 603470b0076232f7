// Heightfield generation and lookup, and the terrain and water meshes.
#include "content/art/Terrain.h"

#include <cmath>
#include <limits>

#include "content/art/Noise.h"

namespace prowl {
namespace {

// Builds the ground in two stages. The first Heightfield constructor places a valley and a lake
// from the seed, then fills a row-major sample grid through GenerateHeight. Afterwards HeightAt,
// NormalAt and BuildTerrainMesh read those samples only, never the noise again. All three cut a
// cell along the same diagonal, so queries and drawn triangles agree; a change to the split in one
// has to be made in the others. Water is a separate flat sheet that knows nothing of the field.
constexpr Color GrassLight = Color::Rgb(112, 158, 68);
constexpr Color GrassDark = Color::Rgb(92, 138, 58);
constexpr Color Meadow = Color::Rgb(138, 160, 72);
constexpr Color Dirt = Color::Rgb(134, 104, 70);
constexpr Color Rock = Color::Rgb(128, 124, 118);
constexpr Color RockLight = Color::Rgb(158, 154, 146);
constexpr Color Sand = Color::Rgb(210, 192, 140);
constexpr Color LakeBed = Color::Rgb(150, 136, 98);
constexpr Color Water = Color::Rgb(52, 118, 170, 0.72f);

/// Centre line of the valley across the map: z as a function of x.
float ValleyLine(float x, float amplitude, float phase, float wavelength) {
    return amplitude * std::sin(x * 2 * Pi / wavelength + phase);
}

// Layers are applied in order: hills, the valley blended over them, the lake bowl blended over
// both, and the border added last, so mountains rise even where the valley reaches the map's edge.
float GenerateHeight(const TerrainSettings& s, const Lake& lake, Vec2 half, float phase, float x, float z) {
    float dryGround = s.waterLevel + 1.2f;
    float n = FractalNoise(x / 95.0f, z / 95.0f, s.seed, 4);
    // Clamping keeps the base of the power from going negative, which would give NaN, and caps
    // hills at hillHeight. The exponent flattens low ground: n = 0.52 gives 0.5, then about 0.33,
    // or 5.3 m of a 16 m hill.
    float hills = dryGround + s.hillHeight * std::pow(Clamp01(n * 1.25f - 0.15f), 1.6f);

    // Must match the amplitude and wavelength the constructor passes to ValleyLine, or the lake
    // leaves the valley floor.
    float wavelength = half.x * 2.2f;
    // Distance is measured along z, not at right angles to the line, so the valley narrows where
    // it runs diagonally.
    float valleyDistance = std::fabs(z - ValleyLine(x, half.y * 0.25f, phase, wavelength));
    float valley = 1 - SmoothStep(0, s.valleyWidth, valleyDistance);
    float h = Lerp(hills, dryGround - 0.4f, valley);

    float d = (Vec2{x, z} - lake.centre).Length();
    if (lake.radius > 0) {
        float r = lake.radius;
        // A parabola inside the radius, a gentle 8 cm per metre rise outside. With r = 38 and a
        // depth of 4, d = 19 lies 3 m under water.
        float bowl = d < r ? s.waterLevel - s.lakeDepth * (1 - (d / r) * (d / r)) : s.waterLevel + (d - r) * 0.08f;
        // The bowl alone shapes the ground up to 0.75 r and has faded out by 1.5 r: 28.5 m and 57
        // m for a radius of 38.
        h = Lerp(bowl, h, SmoothStep(r * 0.75f, r * 1.5f, d));
    }

    // The larger of the two axis ratios makes square contours: 0 at the centre, 1 along the whole
    // edge. On a 400 m map the mountains start 148 m out.
    float edge = std::max(std::fabs(x) / half.x, std::fabs(z) / half.y);
    float border = SmoothStep(0.74f, 1.0f, edge);
    h += s.borderHeight * border * (0.6f + 0.4f * FractalNoise(x / 40.0f, z / 40.0f, s.seed + 17u, 3));
    return h;
}

// The order of the tests decides: steepness is checked before sand, so a cliff at the shore is
// rock. The normal's y is the cosine of the slope, so 0.75 is about 41 degrees and 0.84 about 33.
// As cellX counts two triangles per cell, cellX / 6 and cellZ / 3 make meadow patches three cells
// square.
Color GroundColor(Vec3 centroid, Vec3 normal, float waterLevel, float peak, int cellX, int cellZ) {
    float above = centroid.y - waterLevel;
    if (above < 0) return LakeBed;
    if (normal.y < 0.75f) return above > peak ? RockLight : Rock;
    if (above < 0.9f) return Sand;
    if (normal.y < 0.84f) return Dirt;
    if (above > peak) return RockLight;
    // Two greens scattered over the facets, and hashed meadow patches, show the relief.
    if (Hash01(cellX / 6, cellZ / 3, 0, 9u) > 0.82f) return Meadow;
    return Hash01(cellX, cellZ, 0, 10u) > 0.5f ? GrassLight : GrassDark;
}

}  // namespace

Heightfield::Heightfield(const TerrainSettings& settings)
    : samplesX_(std::max(settings.cellsX, 1) + 1),
      samplesZ_(std::max(settings.cellsZ, 1) + 1),
      cellSize_(settings.cellSize > 0 ? settings.cellSize : 1),
      waterLevel_(settings.waterLevel) {
    Vec2 half = Size() * 0.5f;
    origin_ = {-half.x, -half.y};
    float phase = SeededRange(settings.seed, 1, 0, 2 * Pi);
    // Keeps the lake's centre within 30% of the half width from the middle, clear of the border
    // mountains.
    float lakeX = SeededRange(settings.seed, 2, -0.3f, 0.3f) * half.x;
    float radius = std::min(settings.lakeRadius, std::min(half.x, half.y) * 0.3f);
    lake_ = {{lakeX, ValleyLine(lakeX, half.y * 0.25f, phase, half.x * 2.2f)}, std::max(radius, 0.0f),
             settings.waterLevel};
    samples_.resize(static_cast<size_t>(samplesX_) * static_cast<size_t>(samplesZ_));
    for (int iz = 0; iz < samplesZ_; ++iz)
        for (int ix = 0; ix < samplesX_; ++ix) {
            float x = origin_.x + static_cast<float>(ix) * cellSize_, z = origin_.y + static_cast<float>(iz) * cellSize_;
            samples_[static_cast<size_t>(iz * samplesX_ + ix)] = GenerateHeight(settings, lake_, half, phase, x, z);
        }
}

Heightfield::Heightfield(int samplesX, int samplesZ, float cellSize, std::vector<float> samples, float waterLevel)
    : samplesX_(std::max(samplesX, 2)),
      samplesZ_(std::max(samplesZ, 2)),
      cellSize_(cellSize > 0 ? cellSize : 1),
      waterLevel_(waterLevel),
      samples_(std::move(samples)) {
    // Fills missing samples with the water level and drops surplus ones, so every clamped index
    // has a value.
    samples_.resize(static_cast<size_t>(samplesX_) * static_cast<size_t>(samplesZ_), waterLevel);
    Vec2 half = Size() * 0.5f;
    origin_ = {-half.x, -half.y};
    lake_.waterLevel = waterLevel;
}

Vec2 Heightfield::Size() const {
    return {static_cast<float>(samplesX_ - 1) * cellSize_, static_cast<float>(samplesZ_ - 1) * cellSize_};
}

float Heightfield::Sample(int ix, int iz) const {
    ix = std::clamp(ix, 0, samplesX_ - 1);
    iz = std::clamp(iz, 0, samplesZ_ - 1);
    return samples_[static_cast<size_t>(iz * samplesX_ + ix)];
}

// Only the height is clamped: an index off the grid gives a position beyond the map with the
// edge's height.
Vec3 Heightfield::GridPoint(int ix, int iz) const {
    return {origin_.x + static_cast<float>(ix) * cellSize_, Sample(ix, iz), origin_.y + static_cast<float>(iz) * cellSize_};
}

// Edges count as inside, and a NaN coordinate fails the comparisons, so it is outside.
bool Heightfield::Contains(float x, float z) const {
    Vec2 size = Size();
    return x >= origin_.x && z >= origin_.y && x <= origin_.x + size.x && z <= origin_.y + size.y;
}

float Heightfield::HeightAt(float x, float z) const {
    // A NaN passes the clamps below, and casting it to an index is undefined.
    if (std::isnan(x) || std::isnan(z)) return std::numeric_limits<float>::quiet_NaN();
    float gx = std::clamp((x - origin_.x) / cellSize_, 0.0f, static_cast<float>(samplesX_ - 1));
    float gz = std::clamp((z - origin_.y) / cellSize_, 0.0f, static_cast<float>(samplesZ_ - 1));
    // On the far edge the last cell is used with a fraction of 1: with 101 samples, gx = 100 gives
    // ix = 99 and fx = 1, so ix + 1 stays on the grid.
    int ix = std::min(static_cast<int>(gx), samplesX_ - 2), iz = std::min(static_cast<int>(gz), samplesZ_ - 2);
    float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    float h00 = Sample(ix, iz), h10 = Sample(ix + 1, iz), h01 = Sample(ix, iz + 1), h11 = Sample(ix + 1, iz + 1);
    // Cells split along the diagonal from (1, 0) to (0, 1), as the physics heightfield does.
    if (fx + fz <= 1) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    // The far triangle is measured back from h11; at fx = 1, fz = 0 it yields h10, just as the
    // near one does.
    return h11 + (h01 - h11) * (1 - fx) + (h10 - h11) * (1 - fz);
}

Vec3 Heightfield::NormalAt(float x, float z) const {
    if (std::isnan(x) || std::isnan(z)) return Vec3::Up();
    // The plane of the cell's triangle under (x, z), from its slopes along x and z.
    float gx = std::clamp((x - origin_.x) / cellSize_, 0.0f, static_cast<float>(samplesX_ - 1));
    float gz = std::clamp((z - origin_.y) / cellSize_, 0.0f, static_cast<float>(samplesZ_ - 1));
    int ix = std::min(static_cast<int>(gx), samplesX_ - 2), iz = std::min(static_cast<int>(gz), samplesZ_ - 2);
    float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    float h00 = Sample(ix, iz), h10 = Sample(ix + 1, iz), h01 = Sample(ix, iz + 1), h11 = Sample(ix + 1, iz + 1);
    bool lower = fx + fz <= 1;
    float dx = lower ? h10 - h00 : h11 - h01;
    float dz = lower ? h01 - h00 : h11 - h10;
    // Slopes are rises over one cell, so cellSize_ stands in for the upward part. A 4 m rise along
    // x in a 4 m cell gives (-0.71, 0.71, 0).
    return Vec3{-dx, cellSize_, -dz}.Normalized();
}

Mesh BuildTerrainMesh(const Heightfield& field) {
    MeshBuilder builder;
    float peak = 0;
    for (float h : field.Samples()) peak = std::max(peak, h - field.WaterLevel());
    // Bare light rock starts at 70% of the highest ground above the water.
    peak *= 0.7f;
    Vec2 size = field.Size(), origin = field.Origin();
    auto uv = [&](Vec3 p) { return Vec2{(p.x - origin.x) / size.x, (p.z - origin.y) / size.y}; };
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, int cx, int cz) {
        Vec3 n = Cross(b - a, c - a).Normalized();
        Color color = GroundColor((a + b + c) / 3.0f, n, field.WaterLevel(), peak, cx, cz);
        builder.Triangle(a, b, c, color, uv(a), uv(b), uv(c));
    };
    for (int iz = 0; iz + 1 < field.SamplesZ(); ++iz)
        for (int ix = 0; ix + 1 < field.SamplesX(); ++ix) {
            Vec3 p00 = field.GridPoint(ix, iz), p10 = field.GridPoint(ix + 1, iz);
            Vec3 p01 = field.GridPoint(ix, iz + 1), p11 = field.GridPoint(ix + 1, iz + 1);
            // Both triangles are wound so that their cross product points up, which GroundColor's
            // slope tests rely on. Doubling ix gives each triangle its own hash, so the halves of
            // a cell can differ in green.
            face(p00, p01, p10, ix * 2, iz);
            face(p10, p01, p11, ix * 2 + 1, iz);
        }
    return builder.Build();
}

Mesh BuildWaterMesh(Vec2 centre, Vec2 size, float level, int cells) {
    cells = std::max(cells, 1);
    MeshBuilder builder;
    Vec2 cell = size * (1.0f / static_cast<float>(cells));
    for (int iz = 0; iz < cells; ++iz)
        for (int ix = 0; ix < cells; ++ix) {
            Vec3 middle{centre.x - size.x * 0.5f + (static_cast<float>(ix) + 0.5f) * cell.x, level,
                        centre.y - size.y * 0.5f + (static_cast<float>(iz) + 0.5f) * cell.y};
            builder.Quad(cell, Water, Mat4::Translation(middle));
        }
    return builder.Build();
}

}  // namespace prowl
