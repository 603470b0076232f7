// Town pieces: solid parts with the names missions use, standing on the ground at their size.
#include <gtest/gtest.h>

#include <functional>

#include "MeshChecks.h"
#include "content/art/Town.h"

namespace prowl {
namespace {

// A town piece with the part paths that must exist in it. An empty list skips only the name check;
// solidity, size and triangle limit still apply.
struct TownCase {
    const char* name;
    std::function<ModelNode()> build;
    std::vector<std::string> parts;
    Vec3 size;  ///< expected extents, metres, within 25%
};
class TownPiece : public ::testing::TestWithParam<TownCase> {};

TEST_P(TownPiece, IsSolidNamedAndSized) {
    ModelNode model = GetParam().build();
    for (const std::string& part : GetParam().parts) EXPECT_NE(model.Find(part), nullptr) << part;
    // Each part is checked on its own, so parts may overlap or touch without breaking the closed
    // shell rule.
    EXPECT_TRUE(testing::PartsAreSolid(model));
    Bounds b = FlattenModel(model).ComputeBounds();
    EXPECT_NEAR(b.min.y, 0, 0.1f) << "stands on the ground";
    // The size is taken over the flattened model, so part placements count. A person of 1.75 m may
    // measure from about 1.31 to 2.19.
    Vec3 size = b.Size(), want = GetParam().size;
    EXPECT_NEAR(size.x, want.x, want.x * 0.25f);
    EXPECT_NEAR(size.y, want.y, want.y * 0.25f);
    EXPECT_NEAR(size.z, want.z, want.z * 0.25f);
    EXPECT_LE(model.TriangleCount(), 1500u);
}

// For the six-plank bridge, naming Deck0 and Deck5 covers both ends of the numbering. The extents
// include what sticks out past the nominal size, such as the road's 9.6 m across for a width
// argument of 6.
INSTANTIATE_TEST_SUITE_P(
    Pieces, TownPiece,
    ::testing::Values(
        TownCase{"Person", [] { return BuildPerson(PersonLookFor(7)); },
                 {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR"}, {0.6f, 1.75f, 0.3f}},
        TownCase{"Car", [] { return BuildCar(Color::Rgb(30, 90, 200)); },
                 {"Body", "WheelFL", "WheelFR", "WheelBL", "WheelBR"}, {1.85f, 1.5f, 4.3f}},
        TownCase{"House", [] { return BuildBuilding({}); }, {}, {8.5f, 8.4f, 8.5f}},
        TownCase{"Block", [] { return BuildBuilding({.width = 12, .depth = 9, .floors = 5, .pitchedRoof = false}); }, {}, {12.2f, 16, 9.2f}},
        TownCase{"Road", [] { return BuildRoadSegment(12, 6); }, {}, {9.6f, 0.25f, 12}},
        TownCase{"Bridge", [] { return BuildBridge(12, 4, 6, 2); },
                 {"Deck0", "Deck5", "PierFront", "PierBack", "RailL", "RailR"}, {4.6f, 3, 12}},
        TownCase{"Gate", [] { return BuildGate(); }, {"PostL", "PostR", "Beam", "DoorL", "DoorR"}, {5, 2.85f, 0.55f}},
        TownCase{"FoodSack", [] { return BuildFoodSack(); }, {}, {0.5f, 0.62f, 0.4f}},
        TownCase{"Bomb", [] { return BuildBomb(); }, {"Fuse"}, {0.5f, 0.8f, 0.5f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Bridge, PlanksAreSeparatePiecesAlongTheSpan) {
    ModelNode bridge = BuildBridge(16, 4, 8, 2);
    // Starts below any possible deck position, so the first plank passes and each later one must
    // lie further along z.
    float last = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const ModelNode* deck = bridge.Find("Deck" + std::to_string(i));
        ASSERT_NE(deck, nullptr);
        EXPECT_GT(deck->position.z, last);
        EXPECT_FLOAT_EQ(deck->position.y, 2);
        last = deck->position.z;
    }
    // Numbering starts at 0, so eight planks end at Deck7 and there must be no ninth.
    EXPECT_EQ(bridge.Find("Deck8"), nullptr);
}

TEST(Gate, LeavesHangAtTheirHingesAndCloseTheGap) {
    ModelNode gate = BuildGate(4, 2);
    const ModelNode* left = gate.Find("DoorL");
    const ModelNode* right = gate.Find("DoorR");
    // A 4 m gate has its hinges at x = 2 and -2, with the left leaf on the positive side.
    EXPECT_FLOAT_EQ(left->position.x, 2);
    EXPECT_FLOAT_EQ(right->position.x, -2);
    // These bounds are in each leaf's own space, where the hinge is the origin, so turning the
    // node swings the leaf about its edge.
    Bounds l = left->mesh->ComputeBounds(), r = right->mesh->ComputeBounds();
    EXPECT_LT(l.max.x, 0.01f) << "the left leaf reaches in from its hinge";
    EXPECT_GT(r.min.x, -0.01f);
    // The left leaf's free edge must reach the middle of the opening: about -2 in its own space,
    // plus the hinge at 2, gives 0.
    EXPECT_NEAR(l.min.x + left->position.x, 0, 0.05f);
}

TEST(Person, LooksVaryBySeedAndClipsMoveItsParts) {
    // The two looks fail only if shirt, trousers and skin all match; sharing one or two is fine.
    EXPECT_FALSE(PersonLookFor(1).shirt == PersonLookFor(2).shirt && PersonLookFor(1).trousers == PersonLookFor(2).trousers &&
                 PersonLookFor(1).skin == PersonLookFor(2).skin);
    ModelNode person = BuildPerson(PersonLookFor(1));
    std::set<std::string> names;
    for (const AnimationClip& clip : BuildPersonClips()) {
        names.insert(clip.name);
        // Each track has to name a part that BuildPerson makes, so renaming a part there means
        // changing the clips too.
        for (const TransformTrack& track : clip.tracks) EXPECT_NE(person.Find(track.path), nullptr) << track.path;
        // Dying is the one clip that must not loop.
        EXPECT_EQ(clip.loop, clip.name != "die");
    }
    EXPECT_EQ(names, (std::set<std::string>{"idle", "walk", "run", "die"}));
}

}  // namespace
}  // namespace prowl
