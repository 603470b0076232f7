// The heightfield: seeded, walkable where it is drawn, with a lake below the water line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "MeshChecks.h"
#include "content/art/Noise.h"
#include "content/art/Terrain.h"

namespace prowl {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// A map of 40 by 30 cells of 5 m, far from square so that swapped axes show up. It measures 200 by
// 150 m.
TerrainSettings SmallMap(uint32_t seed) {
    TerrainSettings s;
    s.seed = seed;
    s.cellsX = 40;
    s.cellsZ = 30;
    s.cellSize = 5;
    return s;
}

TEST(Heightfield, SameSeedSameLandDifferentSeedOtherLand) {
    Heightfield a(SmallMap(3)), b(SmallMap(3)), c(SmallMap(4));
    EXPECT_EQ(a.Samples(), b.Samples());
    EXPECT_NE(a.Samples(), c.Samples());
    // Samples sit on cell corners, so there is one more than there are cells along each axis. The
    // map is centred on the world origin, which puts its first corner at minus half its size.
    EXPECT_EQ(a.SamplesX(), 41);
    EXPECT_EQ(a.SamplesZ(), 31);
    EXPECT_EQ(a.Size(), Vec2(200, 150));
    EXPECT_EQ(a.Origin(), Vec2(-100, -75));
}

TEST(Heightfield, LakeBedLiesUnderTheWaterAndTheRimAboveIt) {
    for (uint32_t seed : {1u, 2u, 9u}) {
        Heightfield field(TerrainSettings{.seed = seed});
        const Lake& lake = field.GetLake();
        EXPECT_GT(lake.radius, 10);
        // Lake centre is a 2D point whose y holds the world z.
        EXPECT_LT(field.HeightAt(lake.centre.x, lake.centre.y), field.WaterLevel() - 1) << "seed " << seed;
        int dryRim = 0;
        for (int i = 0; i < 16; ++i) {
            // Sixteen steps of 22.5 degrees go once around the lake at 1.4 times its radius. All
            // of them must be dry, since one low point would let the water sheet show beyond its
            // bed.
            Vec3 d = Quat::AngleAxis(22.5f * static_cast<float>(i), Vec3::Up()) * Vec3{lake.radius * 1.4f, 0, 0};
            dryRim += field.HeightAt(lake.centre.x + d.x, lake.centre.y + d.z) > field.WaterLevel() ? 1 : 0;
        }
        EXPECT_EQ(dryRim, 16) << "the water stays in its bed, seed " << seed;
    }
}

TEST(Heightfield, MountainsRiseAlongTheEdge) {
    Heightfield field(TerrainSettings{});
    Vec2 half = field.Size() * 0.5f;
    float inner = 0, edge = 0;
    for (int i = 0; i < 40; ++i) {
        // t runs from -0.9 to 0.9 over 40 points. One row crosses the inner map, the other runs at
        // 98% of the half depth. Only the averages are compared, so single valleys in the
        // mountains are allowed.
        float t = -0.9f + 1.8f * static_cast<float>(i) / 39;
        inner += field.HeightAt(t * half.x * 0.5f, half.y * 0.3f);
        edge += field.HeightAt(t * half.x, half.y * 0.98f);
    }
    EXPECT_GT(edge / 40, inner / 40 + 10);
}

TEST(Heightfield, DrawnGroundMatchesHeightAt) {
    Heightfield field(SmallMap(5));
    Mesh ground = BuildTerrainMesh(field);
    ASSERT_TRUE(testing::HasValidFaces(ground));
    EXPECT_EQ(ground.TriangleCount(), 40u * 30u * 2u);
    for (const Vertex& v : ground.vertices) {
        ASSERT_GT(v.normal.y, 0) << "ground faces up";
        ASSERT_NEAR(v.position.y, field.HeightAt(v.position.x, v.position.z), 1e-4f);
    }
    // Inside faces too: each triangle's plane gives the height at any point over it.
    for (size_t t = 0; t < ground.TriangleCount(); t += 37) {
        // Vertices are read without going through the indices, so the terrain mesh must keep three
        // vertices of its own per triangle, stored in index order. Stepping by 37 samples the map
        // without visiting each triangle.
        Vec3 a = ground.vertices[t * 3].position, b = ground.vertices[t * 3 + 1].position,
             c = ground.vertices[t * 3 + 2].position;
        // Each set of weights is positive and sums to 1, so the point lies strictly inside the
        // triangle and on its plane.
        for (Vec3 w : {Vec3{0.2f, 0.3f, 0.5f}, Vec3{0.6f, 0.2f, 0.2f}, Vec3{0.1f, 0.1f, 0.8f}}) {
            Vec3 p = a * w.x + b * w.y + c * w.z;
            ASSERT_NEAR(field.HeightAt(p.x, p.z), p.y, 2e-3f) << "triangle " << t;
            ASSERT_NEAR(Dot(field.NormalAt(p.x, p.z), ground.vertices[t * 3].normal), 1, 1e-4f);
        }
    }
}

struct HeightCase {
    const char* name;
    float x, z, height;
};
class KnownField : public ::testing::TestWithParam<HeightCase> {};

// Two cells of 2 m; samples rise by 1 m per sample along x and 4 m along z, except one bump.
TEST_P(KnownField, InterpolatesOverTheDrawnTriangles) {
    // Three samples along x and two along z, 2 m apart, listed row by row along x. They sit at x =
    // -2, 0, 2 and z = -1, 1; the 9 replaces the 5 that an even slope would have.
    Heightfield field(3, 2, 2, {0, 1, 2, 4, 9, 6});
    EXPECT_NEAR(field.HeightAt(GetParam().x, GetParam().z), GetParam().height, 1e-5f);
}
// The bump makes the two triangles of a cell differ in slope, so these values reveal which
// diagonal is used and rule out bilinear blending. At (-1, -0.75) the point is 0.5 across and
// 0.125 up the first cell: 0 + 0.5 * 1 + 0.125 * 4 = 1. At (-1, 0.5) it is past the diagonal and
// counted back from the bump: 9 - 0.5 * 5 - 0.25 * 8 = 4.5. Off the map, each coordinate is
// clamped on its own, infinities included.
INSTANTIATE_TEST_SUITE_P(Points, KnownField,
                         ::testing::Values(HeightCase{"Corner", -2, -1, 0}, HeightCase{"FarCorner", 2, 1, 6},
                                           HeightCase{"Bump", 0, 1, 9}, HeightCase{"LowerTriangle", -1, -0.75f, 1.0f},
                                           HeightCase{"UpperTriangle", -1, 0.5f, 4.5f},
                                           HeightCase{"SecondCell", 1, -0.5f, 3.5f},
                                           HeightCase{"OffTheMapReadsTheEdge", -50, -50, 0},
                                           HeightCase{"OffTheFarSide", 50, 0.5f, 5},
                                           HeightCase{"InfinitelyFarReadsTheEdge", Infinity, Infinity, 6},
                                           HeightCase{"InfinitelyFarTheOtherWay", -Infinity, 0.5f, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Heightfield, ANaNCoordinateReadsNoHeightAndAnUpwardNormal) {
    // Reached from objects placed, sped or aimed at non-finite numbers.
    Heightfield field(3, 2, 2, {0, 1, 2, 4, 9, 6});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last pair makes sure that an infinite coordinate, which is clamped, doesn't hide a NaN
    // in the other one.
    for (auto [x, z] : {std::pair{nan, 0.0f}, std::pair{0.0f, nan}, std::pair{nan, Infinity}}) {
        EXPECT_TRUE(std::isnan(field.HeightAt(x, z)));
        Vec3 n = field.NormalAt(x, z);
        // Height passes the NaN on to the caller, but the normal falls back to a unit vector.
        EXPECT_EQ(n, Vec3::Up());
    }
    EXPECT_NEAR(field.NormalAt(Infinity, -Infinity).Length(), 1, 1e-5f);
}

TEST(Heightfield, ShortSampleListsArePaddedWithWaterLevel) {
    // Arguments too small for a single cell are raised to 2 by 2 samples and a cell size of 1. The
    // four missing samples take the water level of -2.
    Heightfield field(1, 1, 0, {}, -2);
    EXPECT_EQ(field.SamplesX(), 2);
    EXPECT_EQ(field.CellSize(), 1);
    EXPECT_EQ(field.Samples().size(), 4u);
    EXPECT_FLOAT_EQ(field.HeightAt(0, 0), -2);
}

TEST(Water, FlatTranslucentSheetAtItsLevel) {
    // The sheet is centred on (10, -4), so its 20 by 8 m spans x from 0 to 20 and z from -8 to 0.
    // Four cells a side with two triangles each make 32.
    Mesh water = BuildWaterMesh({10, -4}, {20, 8}, 1.5f, 4);
    ASSERT_TRUE(testing::HasValidFaces(water));
    EXPECT_EQ(water.TriangleCount(), 32u);
    Bounds b = water.ComputeBounds();
    EXPECT_EQ(b.min, Vec3(0, 1.5f, -8));
    EXPECT_EQ(b.max, Vec3(20, 1.5f, 0));
    for (const Vertex& v : water.vertices) {
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
        EXPECT_LT(v.color.a, 1);
    }
}

TEST(Noise, StaysInRangeAndRepeats) {
    for (int i = 0; i < 200; ++i) {
        // The fractional steps land mostly between whole coordinates, and z runs negative, where
        // rounding towards zero instead of down would go wrong.
        float x = static_cast<float>(i) * 0.37f, z = static_cast<float>(i) * -0.91f;
        float n = FractalNoise(x, z, 3, 4);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 1);
        ASSERT_EQ(n, FractalNoise(x, z, 3, 4));
        float v = ValueNoise(Vec3{x, z, x - z}, 8);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 1);
    }
}

}  // namespace
}  // namespace prowl
