// Part hierarchies and clip sampling: lookup by path, flattening, keys that join up.
#include <gtest/gtest.h>

#include "content/art/ClipBuilder.h"
#include "content/art/ModelNode.h"

namespace prowl {
namespace {

// Root carries no mesh, Body and Head share one 12-triangle box, and Tail is an empty node. The
// tests below rely on these placements: Body 2 up, Head 1 along +Z from it and turned 90 degrees,
// Tail 1 along -Z.
ModelNode Sample() {
    MeshBuilder b;
    b.Box({1, 1, 1}, Color::White());
    auto box = Share(b.Build());
    ModelNode root;
    root.name = "Root";
    ModelNode& body = root.AddChild("Body", {0, 2, 0}, box);
    body.AddChild("Head", {0, 0, 1}, box, Quat::AngleAxis(90, Vec3::Up()));
    body.AddChild("Tail", {0, 0, -1});
    return root;
}

struct PathCase {
    const char* path;
    const char* found;  ///< name of the node found, or null
};
class FindPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(FindPath, WalksNamesFromTheRoot) {
    ModelNode root = Sample();
    const ModelNode* node = root.Find(GetParam().path);
    // An expected miss ends here, since there is no node whose name could be compared.
    if (!GetParam().found) {
        EXPECT_EQ(node, nullptr);
        return;
    }
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->name, GetParam().found);
}
// An empty path means the root itself, and the root's own name is not part of a path. Lookup
// starts at its direct children and doesn't search deeper, so "Head" alone fails while "Body/Head"
// works. Names must match whole, as "Bod" shows, and a trailing slash is ignored.
INSTANTIATE_TEST_SUITE_P(Paths, FindPath,
                         ::testing::Values(PathCase{"", "Root"}, PathCase{"Body", "Body"}, PathCase{"Body/Head", "Head"},
                                           PathCase{"Head", nullptr}, PathCase{"Body/Nose", nullptr},
                                           PathCase{"Body/Head/", "Head"}, PathCase{"Bod", nullptr}));

TEST(ModelNode, FlattensPartsIntoTheRootsSpace) {
    ModelNode root = Sample();
    root.position = {100, 0, 0};  // the root's own placement is gameplay's, not the mesh's
    // Two nodes use the 12-triangle box, and a shared mesh counts once per node.
    EXPECT_EQ(root.TriangleCount(), 24u);
    Bounds b = FlattenModel(root).ComputeBounds();
    // The root's x of 100 must not show up, so the unit box still starts at -0.5. Body at height 2
    // puts the lowest point at 2 - 0.5 = 1.5, and Head at z = 1 reaches 1 + 0.5 = 1.5. Head's
    // quarter turn maps its cube onto itself.
    EXPECT_NEAR(b.min.x, -0.5f, 1e-5f);
    EXPECT_NEAR(b.min.y, 1.5f, 1e-5f);
    EXPECT_NEAR(b.max.z, 1.5f, 1e-5f);
    std::vector<std::string> paths;
    root.Visit([&](const ModelNode&, const std::string& path, const Mat4&) { paths.push_back(path); });
    // Visit reports a parent before its children and keeps children in the order they were added.
    // The root's path is empty, and the others have no leading slash.
    EXPECT_EQ(paths, (std::vector<std::string>{"", "Body", "Body/Head", "Body/Tail"}));
}

TEST(ClipBuilder, SamplesRestPlusMotionAndDropsStillChannels) {
    ModelNode root = Sample();
    // Two seconds at 10 samples a second make 20 steps, and with both ends sampled that is the 21
    // keys expected below.
    ClipBuilder c(root, "sway", 2, true, 10);
    c.Part("Body/Head", [](float t) { return Motion{{}, {0, 30 * Wave(t, 2), 0}}; });
    c.Part("Body", [](float) { return Motion{}; });
    c.Part("Body/Tail", [](float t) { return Motion{{0, t, 0}, {}}; });
    AnimationClip clip = c.Build();
    EXPECT_EQ(clip.name, "sway");
    EXPECT_TRUE(clip.loop);
    // Body is dropped, so the tracks keep the order of the Part calls: Head first, then Tail. The
    // indices used below depend on that.
    ASSERT_EQ(clip.tracks.size(), 2u) << "a part that never moves gets no track";

    const TransformTrack& head = clip.tracks[0];
    EXPECT_EQ(head.path, "Body/Head");
    // Channels are dropped one by one: Head only turns and Tail only moves, so each track has one
    // empty list.
    EXPECT_TRUE(head.position.empty());
    ASSERT_EQ(head.rotation.size(), 21u);
    EXPECT_FLOAT_EQ(head.rotation.back().time, 2);
    Quat rest = root.Find("Body/Head")->rotation;
    EXPECT_NEAR(Dot(head.rotation.front().value, rest), 1, 1e-6f);
    EXPECT_NEAR(Dot(head.rotation.back().value, rest), 1, 1e-6f) << "a full wave joins up";
    // Key 5 is at 0.5 s, a quarter of the 2 s wave, where it peaks at 1. The 30 degree swing adds
    // to the rest yaw of 90.
    EXPECT_NEAR(head.rotation[5].value.Yaw(), 90 + 30, 1e-3f) << "turned after the rest rotation";

    const TransformTrack& tail = clip.tracks[1];
    EXPECT_TRUE(tail.rotation.empty());
    EXPECT_NEAR(tail.position.back().value.y, 2, 1e-6f);
    EXPECT_NEAR(tail.position.back().value.z, -1, 1e-6f) << "rest position kept";
}

TEST(ClipBuilder, AMissingPartStillGetsATrackSoChecksSeeIt) {
    ModelNode root = Sample();
    ClipBuilder c(root, "oops", 1, false);
    // This motion is still, and on an existing part it would give no track. It is kept for an
    // unknown path so that a test looking up track paths can notice the wrong name.
    c.Part("Body/Wing", [](float) { return Motion{}; });
    AnimationClip clip = c.Build();
    ASSERT_EQ(clip.tracks.size(), 1u);
    EXPECT_EQ(root.Find(clip.tracks[0].path), nullptr);
}

struct CurveCase {
    float t, value;
};
class EasedCurve : public ::testing::TestWithParam<CurveCase> {};
TEST_P(EasedCurve, PassesItsPointsAndHoldsOutside) {
    // The easing is symmetric, so halfway between two points the curve is at their mean: 5 at t =
    // 0.5 and 0 at t = 1.5. Before the first point and after the last it holds their values
    // instead of extrapolating.
    EXPECT_NEAR(Curve({{0, 0}, {1, 10}, {2, -10}}, GetParam().t), GetParam().value, 1e-4f);
}
INSTANTIATE_TEST_SUITE_P(Points, EasedCurve,
                         ::testing::Values(CurveCase{-1, 0}, CurveCase{0, 0}, CurveCase{0.5f, 5}, CurveCase{1, 10},
                                           CurveCase{1.5f, 0}, CurveCase{2, -10}, CurveCase{9, -10}));

}  // namespace
}  // namespace prowl
