// The seven animals: named solid parts, true sizes, and clips that move only parts they have.
#include <gtest/gtest.h>

#include <future>
#include <set>

#include "MeshChecks.h"
#include "content/art/Animals.h"

namespace prowl {
namespace {

// Builds each kind of animal and its clips and checks them as plain geometry, with no world or
// renderer. The parameterized tests run once per kind, with the parts peculiar to it listed in the
// case. For a pose, keys of a clip are written into a copy of the model, and the parts are then
// measured in model space, where y = 0 is the ground and +z is forward. Two further tests cover
// the predator's howl and building on several threads.
struct AnimalCase {
    AnimalKind kind;
    std::vector<std::string_view> extras;  ///< parts beyond body, neck, head, legs and tail
};

class Animal : public ::testing::TestWithParam<AnimalCase> {};

const std::vector<std::string_view> Common{AnimalPart::Body,  AnimalPart::Neck,  AnimalPart::Head,
                                           AnimalPart::LegFL, AnimalPart::LegFR, AnimalPart::LegBL,
                                           AnimalPart::LegBR, AnimalPart::Tail};

/// The model in the pose of key `key` of every track (negative counts from the end).
ModelNode Posed(ModelNode model, const AnimationClip& clip, int key) {
    // The model comes in by value, so the caller's rest pose survives. Tracks without position or
    // rotation keys leave that value at rest, and scale keys are not applied.
    for (const TransformTrack& track : clip.tracks) {
        ModelNode* node = model.Find(track.path);
        if (!node) continue;
        // 0 picks the first key and -1 the last, at size - 1. The index must exist in each track
        // that has keys, as nothing checks it here.
        auto pick = [key](const auto& keys) { return keys[key >= 0 ? static_cast<size_t>(key) : keys.size() - static_cast<size_t>(-key)]; };
        if (!track.position.empty()) node->position = pick(track.position).value;
        if (!track.rotation.empty()) node->rotation = pick(track.rotation).value;
    }
    return model;
}

/// Model-space placement of the part at `path`.
Mat4 PartToRoot(const ModelNode& model, std::string_view path) {
    // A path that matches no part leaves this default matrix as the result.
    Mat4 m;
    model.Visit([&](const ModelNode&, const std::string& p, const Mat4& toRoot) {
        if (p == path) m = toRoot;
    });
    return m;
}

// The pointer leads into the caller's vector, so that vector has to outlive it; null when no clip
// has the name.
const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name) {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

TEST_P(Animal, HasItsNamedSolidParts) {
    ModelNode model = BuildAnimal(GetParam().kind);
    EXPECT_EQ(model.name, AnimalName(GetParam().kind));
    EXPECT_FALSE(model.mesh) << "the root is left to gameplay";
    for (auto list : {Common, GetParam().extras})
        for (std::string_view path : list) {
            const ModelNode* part = model.Find(path);
            // Has to stop the test here, because the part is dereferenced next.
            ASSERT_NE(part, nullptr) << path;
            EXPECT_TRUE(part->mesh) << path;
        }
    EXPECT_TRUE(testing::PartsAreSolid(model));
    EXPECT_GE(model.TriangleCount(), 300u);
    EXPECT_LE(model.TriangleCount(), 1000u);
}

TEST_P(Animal, StandsOnItsFeetFacingForwardAtItsSize) {
    ModelNode model = BuildAnimal(GetParam().kind);
    Bounds all = FlattenModel(model).ComputeBounds();
    EXPECT_NEAR(all.min.y, 0, 0.005f) << "feet on the ground";
    EXPECT_NEAR(all.Center().x, 0, 0.01f) << "symmetric about x = 0";

    // The nominal length leaves the tail out. It is removed from a copy, since the full model is
    // still needed for the rump's position below.
    ModelNode withoutTail = model;
    auto& parts = withoutTail.Find("Body")->children;
    std::erase_if(parts, [](const ModelNode& n) { return n.name == "Tail"; });
    Bounds body = FlattenModel(withoutTail).ComputeBounds();
    float length = AnimalLength(GetParam().kind);
    EXPECT_NEAR(body.Size().z, length, length * 0.1f);

    // The origin of a part, carried to model space, is the point it is attached at, so this
    // compares where head and tail join on, not their tips.
    Vec3 nose = PartToRoot(model, AnimalPart::Head).TransformPoint({0, 0, 0});
    Vec3 rump = PartToRoot(model, AnimalPart::Tail).TransformPoint({0, 0, 0});
    EXPECT_GT(nose.z, rump.z + length * 0.5f) << "faces +z";
    // The art's "left" legs sit at +x, which is the animal's own right as it faces +z.
    EXPECT_GT(PartToRoot(model, AnimalPart::LegFL).TransformPoint({0, 0, 0}).x, 0);
    EXPECT_LT(PartToRoot(model, AnimalPart::LegFR).TransformPoint({0, 0, 0}).x, 0);
}

TEST_P(Animal, ClipsMoveOnlyPartsItHas) {
    ModelNode model = BuildAnimal(GetParam().kind);
    auto clips = BuildAnimalClips(GetParam().kind);
    std::set<std::string> names;
    for (const AnimationClip& clip : clips) {
        SCOPED_TRACE(clip.name);
        names.insert(clip.name);
        EXPECT_GT(clip.length, 0);
        EXPECT_FALSE(clip.tracks.empty());
        for (const TransformTrack& track : clip.tracks) {
            EXPECT_NE(model.Find(track.path), nullptr) << "track path " << track.path;
            EXPECT_FALSE(track.position.empty() && track.rotation.empty() && track.scale.empty()) << track.path;
            // Times must lie within the clip and rise strictly; two keys at the same time would
            // leave no span to blend over. The keys' type is left open so that position and
            // rotation tracks share the check.
            auto timesRise = [&](const auto& keys) {
                for (size_t i = 0; i < keys.size(); ++i) {
                    EXPECT_GE(keys[i].time, 0);
                    EXPECT_LE(keys[i].time, clip.length + 1e-5f);
                    if (i > 0) {
                        EXPECT_GT(keys[i].time, keys[i - 1].time);
                    }
                }
            };
            timesRise(track.position);
            timesRise(track.rotation);
            // A quaternion's dot product with itself is its squared length, which is 1 for a pure
            // rotation.
            for (const auto& key : track.rotation) EXPECT_NEAR(Dot(key.value, key.value), 1, 1e-4f);
            // A loop joins up: its last key repeats its first.
            if (clip.loop && !track.rotation.empty()) {
                // Also demands the same sign: the negated quaternion is the same rotation but
                // would give -1 here.
                EXPECT_NEAR(Dot(track.rotation.front().value, track.rotation.back().value), 1, 1e-5f);
            }
            if (clip.loop && !track.position.empty()) {
                EXPECT_NEAR(Distance(track.position.front().value, track.position.back().value), 0, 1e-4f);
            }
        }
    }
    std::set<std::string> expected{"idle", "walk", "run", "attack", "die", "eat"};
    if (GetParam().kind == AnimalKind::Predator) expected.insert("howl");
    // Comparing whole sets reports a missing clip as well as an unexpected one.
    EXPECT_EQ(names, expected);
    for (const char* once : {"attack", "die", "howl"}) {
        // Only the predator has a howl, so for the other kinds the search gives null and the check
        // is passed over.
        if (const AnimationClip* c = FindClip(clips, once)) {
            EXPECT_FALSE(c->loop) << once;
        }
    }
    for (const char* looping : {"idle", "walk", "run", "eat"}) EXPECT_TRUE(FindClip(clips, looping)->loop) << looping;
}

TEST_P(Animal, DiesLyingOnItsSide) {
    ModelNode model = BuildAnimal(GetParam().kind);
    auto clips = BuildAnimalClips(GetParam().kind);
    ModelNode dead = Posed(model, *FindClip(clips, "die"), -1);
    Vec3 up = PartToRoot(dead, AnimalPart::Body).TransformVector(Vec3::Up()).Normalized();
    // A y below 0.1 on a unit vector means that the back is within about 6 degrees of level.
    EXPECT_LT(std::fabs(up.y), 0.1f) << "the back faces sideways";
    ModelNode torsoOnly = dead;
    // Without its children the body is measured alone; otherwise a leg or the head could be the
    // lowest point.
    torsoOnly.Find("Body")->children.clear();
    float low = FlattenModel(torsoOnly).ComputeBounds().min.y;
    EXPECT_NEAR(low, 0, 0.06f) << "the flank rests on the ground";
}

TEST_P(Animal, EatsWithItsMouthAtTheGrass) {
    ModelNode model = BuildAnimal(GetParam().kind);
    auto clips = BuildAnimalClips(GetParam().kind);
    ModelNode grazing = Posed(model, *FindClip(clips, "eat"), 0);
    ModelNode headOnly = grazing;
    ModelNode* head = headOnly.Find(AnimalPart::Head);
    // Parts hanging from the head are dropped, so that the head's own mesh has to reach the grass.
    head->children.clear();
    Mat4 toRoot = PartToRoot(headOnly, AnimalPart::Head);
    MeshBuilder b;
    // The mesh is stored in the head's own space; the matrix moves it to model space, where
    // heights above the ground can be read.
    b.Append(*head->mesh, toRoot);
    Bounds mouth = b.Build().ComputeBounds();
    EXPECT_LT(mouth.min.y, 0.15f);
    EXPECT_GT(mouth.min.y, -0.08f) << "not through the ground";
    Bounds feet = FlattenModel(grazing).ComputeBounds();
    // Measures the whole grazing animal, so no part may sink more than 0.1 below the ground.
    EXPECT_GT(feet.min.y, -0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Animal,
    ::testing::Values(AnimalCase{AnimalKind::Predator, {AnimalPart::Jaw, AnimalPart::TailTip}},
                      AnimalCase{AnimalKind::Deer, {AnimalPart::Antlers}},
                      AnimalCase{AnimalKind::Pig, {AnimalPart::Snout}},
                      AnimalCase{AnimalKind::Goat, {AnimalPart::Horns, AnimalPart::Beard}},
                      AnimalCase{AnimalKind::Bull, {AnimalPart::Horns}},
                      AnimalCase{AnimalKind::Wolf, {AnimalPart::Jaw, AnimalPart::TailTip}},
                      AnimalCase{AnimalKind::Bear, {AnimalPart::Jaw}}),
    [](const auto& p) { return std::string(AnimalName(p.param.kind)); });

TEST(Animals, PredatorHowlsWithItsHeadRaisedAndJawOpen) {
    ModelNode model = BuildAnimal(AnimalKind::Predator);
    auto clips = BuildAnimalClips(AnimalKind::Predator);
    const AnimationClip& howl = *FindClip(clips, "howl");
    // The index comes from the first track but is used for every track, so the howl's tracks all
    // need a key at that place.
    int middle = static_cast<int>(howl.tracks.front().rotation.size() / 2);
    ModelNode calling = Posed(model, howl, middle);
    Vec3 face = PartToRoot(calling, AnimalPart::Head).TransformVector(Vec3::Forward());
    // For a unit vector, y above 0.5 is more than 30 degrees above level.
    EXPECT_GT(face.y, 0.5f) << "muzzle points up";
    Quat restJaw = model.Find(AnimalPart::Jaw)->rotation, openJaw = calling.Find(AnimalPart::Jaw)->rotation;
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0.995
    // stands for about 11.5 degrees, so the jaw must turn further than that. The absolute value
    // treats both signs of a quaternion as one rotation.
    EXPECT_LT(std::fabs(Dot(restJaw, openJaw)), 0.995f) << "jaw open";
}

TEST(Animals, BuiltOnWorkerThreadsAlike) {
    auto build = [] { return FlattenModel(BuildAnimal(AnimalKind::Deer)); };
    // The launch policy forces a thread for each build, so the two can overlap; without it the
    // library may run them one after the other on get.
    auto a = std::async(std::launch::async, build), b = std::async(std::launch::async, build);
    Mesh ma = a.get(), mb = b.get();
    ASSERT_EQ(ma.vertices.size(), mb.vertices.size());
    for (size_t i = 0; i < ma.vertices.size(); ++i) ASSERT_EQ(ma.vertices[i].position, mb.vertices[i].position);
}

}  // namespace
}  // namespace prowl
