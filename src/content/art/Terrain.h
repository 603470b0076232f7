// The landscape: a seeded heightfield with hills, a valley and a lake bed, and its meshes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// What the generator makes; every field has a playable default (a 400 m square map).
struct TerrainSettings {
    uint32_t seed = 1;
    int cellsX = 100;          ///< grid cells along x; samples are one more
    int cellsZ = 100;
    float cellSize = 4;        ///< metres between samples
    float hillHeight = 16;     ///< metres of the tallest rolling hills
    float borderHeight = 28;   ///< mountains rising along the map's edge keep animals in
    float valleyWidth = 45;    ///< half-width in metres of the valley winding across the map
    float waterLevel = 0;
    float lakeRadius = 38;
    float lakeDepth = 4;
};

/// The lake the valley holds: its water is a disc of `radius` around `centre` (x, z).
struct Lake {
    Vec2 centre;
    float radius = 0;
    float waterLevel = 0;
};

/// Heights on a square grid centred on the world origin; samples row by row, x fastest.
/// Between samples the surface is the two triangles per cell that BuildTerrainMesh draws,
/// split along the diagonal from (ix + 1, iz) to (ix, iz + 1), so HeightAt is exactly
/// the drawn ground.
class Heightfield {
public:
    /// Generates the landscape; the same settings give the same heights on every run.
    explicit Heightfield(const TerrainSettings& settings);
    /// A field from given samples (samplesX * samplesZ of them, missing ones at the water
    /// level); sizes below 2 become 2. It has no lake (radius 0).
    Heightfield(int samplesX, int samplesZ, float cellSize, std::vector<float> samples, float waterLevel = 0);

    /// Ground height at world (x, z); positions off the map (infinitely far too) read the
    /// nearest edge, and a NaN coordinate, which names no place, reads NaN.
    float HeightAt(float x, float z) const;
    /// Upward unit normal of the ground at world (x, z); straight up where x or z is NaN.
    Vec3 NormalAt(float x, float z) const;
    /// The sample at grid point (ix, iz), clamped to the grid.
    float Sample(int ix, int iz) const;
    /// World position of grid point (ix, iz).
    Vec3 GridPoint(int ix, int iz) const;
    bool Contains(float x, float z) const;

    int SamplesX() const { return samplesX_; }
    int SamplesZ() const { return samplesZ_; }
    float CellSize() const { return cellSize_; }
    /// World (x, z) of grid point (0, 0), the map's lowest corner.
    Vec2 Origin() const { return origin_; }
    /// Width and depth of the map in metres.
    Vec2 Size() const;
    const std::vector<float>& Samples() const { return samples_; }
    float WaterLevel() const { return waterLevel_; }
    const Lake& GetLake() const { return lake_; }

private:
    int samplesX_ = 2, samplesZ_ = 2;
    float cellSize_ = 1;
    Vec2 origin_;
    float waterLevel_ = 0;
    Lake lake_;
    std::vector<float> samples_;
};

/// The ground, two flat-shaded triangles per cell, coloured by height and slope: sand on
/// shores and lake beds, rock on cliffs and peaks, dirt on steep banks, grass elsewhere.
Mesh BuildTerrainMesh(const Heightfield& field);

/// A flat, upward-facing, translucent sheet at `level`, split into cells so a shader can
/// ripple it; centred on (centre.x, centre.y) in x and z.
Mesh BuildWaterMesh(Vec2 centre, Vec2 size, float level, int cells = 12);

}  // namespace prowl
