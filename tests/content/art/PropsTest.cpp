// Trees, rocks and tufts: small closed meshes standing on the ground, scattered by seed.
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "content/art/Props.h"
#include "content/art/Terrain.h"

namespace prowl {
namespace {

// Heights are measured from the prop's origin plane, not from its lowest point: a pine's top must
// lie between 6 and 11 above y = 0, even if its base dips below.
struct PropCase {
    PropKind kind;
    float minHeight, maxHeight;  ///< metres, at scale 1
    size_t maxTriangles;
};
class PropShape : public ::testing::TestWithParam<PropCase> {};

TEST_P(PropShape, EveryVariantIsASmallSolidStandingOnTheGround) {
    const PropCase& c = GetParam();
    for (uint32_t variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(::testing::Message() << PropName(c.kind) << " variant " << variant);
        Mesh m = BuildProp(c.kind, variant);
        // Validity and closedness are checked separately, so one run can report both failures. The
        // sign of the volume is not looked at here.
        EXPECT_TRUE(testing::HasValidFaces(m));
        EXPECT_TRUE(testing::IsClosedShell(m));
        EXPECT_LE(m.TriangleCount(), c.maxTriangles);
        Bounds b = m.ComputeBounds();
        // The lowest point may lie up to 0.5 below the origin but hardly above it, or the prop
        // would float.
        EXPECT_LE(b.min.y, 0.01f) << "reaches the ground";
        EXPECT_GE(b.min.y, -0.5f) << "not sunk deep";
        EXPECT_GE(b.max.y, c.minHeight);
        EXPECT_LE(b.max.y, c.maxHeight);
    }
}
INSTANTIATE_TEST_SUITE_P(Kinds, PropShape,
                         ::testing::Values(PropCase{PropKind::Pine, 6, 11, 200}, PropCase{PropKind::Broadleaf, 5, 9, 200},
                                           PropCase{PropKind::Birch, 5, 9, 200}, PropCase{PropKind::Rock, 0.2f, 1.2f, 200},
                                           PropCase{PropKind::GrassTuft, 0.15f, 0.5f, 40}),
                         [](const auto& p) { return std::string(PropName(p.param.kind)); });

TEST(Props, VariantsDiffer) {
    for (PropKind kind : AllPropKinds) {
        Mesh a = BuildProp(kind, 0), b = BuildProp(kind, 1);
        bool same = a.vertices.size() == b.vertices.size();
        // Differing vertex counts already settle the matter, and testing same first keeps i within
        // b. Only positions are compared, so variants that differ just in colour would fail.
        for (size_t i = 0; same && i < a.vertices.size(); ++i) same = a.vertices[i].position == b.vertices[i].position;
        EXPECT_FALSE(same) << PropName(kind);
    }
}

TEST(ScatterProps, SameSeedSamePlacesAllOnDryGentleGround) {
    Heightfield field(TerrainSettings{});
    ScatterSettings settings;
    auto a = ScatterProps(field, settings), b = ScatterProps(field, settings);
    // Sizes must match before the loop reads b at the same index. Comparing index by index means
    // the order has to repeat too, not just the set of places.
    ASSERT_EQ(a.size(), b.size());
    std::array<int, 5> perKind{};
    for (size_t i = 0; i < a.size(); ++i) {
        const PropPlacement& p = a[i];
        ASSERT_EQ(p.position, b[i].position);
        // The kind's numeric value serves as the index, so the enumerators must run from 0 to 4 in
        // the order used by asked and AllPropKinds below. A new kind needs all three extended.
        ++perKind[static_cast<size_t>(p.kind)];
        ASSERT_FLOAT_EQ(p.position.y, field.HeightAt(p.position.x, p.position.z));
        ASSERT_GE(p.position.y, field.WaterLevel() + settings.shoreMargin);
        ASSERT_LT(p.variant, settings.variants);
        ASSERT_TRUE(field.Contains(p.position.x, p.position.z));
        // Grass may grow inside the clearing around the map's centre; the larger props have to
        // stay outside its radius.
        if (p.kind != PropKind::GrassTuft) {
            ASSERT_GE(Vec2(p.position.x, p.position.z).Length(), settings.clearing);
        }
    }
    const std::array<int, 5> asked{settings.pines, settings.broadleaves, settings.birches, settings.rocks, settings.grassTufts};
    // The requested counts are upper limits, because a spot may not be found for each prop. More
    // than half must still succeed on the default map.
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_LE(perKind[k], asked[k]);
        EXPECT_GT(perKind[k], asked[k] / 2) << PropName(AllPropKinds[k]) << " finds room on the default map";
    }
    settings.seed = 8;
    // Only the first placement is compared, which is enough to show that the seed takes effect.
    EXPECT_NE(ScatterProps(field, settings)[0].position, a[0].position);
}

TEST(ScatterProps, AFlooredMapGetsNothingAndStillReturns) {
    // All 100 samples lie at -3 with the water at 0, so no spot can ever qualify. The search has
    // to give up after a bounded effort instead of trying until its counts are met.
    Heightfield sunk(10, 10, 4, std::vector<float>(100, -3.0f), 0);
    EXPECT_TRUE(ScatterProps(sunk, ScatterSettings{}).empty());
}

}  // namespace
}  // namespace prowl
