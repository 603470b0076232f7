// ChangeSkin: the model wears the material "NowSkin" names, follows a change, and keeps its
// scene look while no skin, or no skin it knows, is stored.
#include <gtest/gtest.h>

#include <memory>

#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/CaseName.h"
#include "game/modes/ChangeSkin.h"
#include "platform/Preferences.h"

namespace prowl::test {
namespace {

// Builds a model whose one body part starts with a scene mesh, and hands ChangeSkin ten skins that
// each replace that mesh with their own. A test stores a name under "NowSkin", runs frames and
// compares the body's mesh pointer with the expected one. The name has to be stored before the
// frame that should pick it up.
struct SkinnedModel {
    struct FreshPrefs {
        // As prefs is the first member, this runs before the world and its renderers are built.
        FreshPrefs() { Prefs::Install(nullptr); }
    } prefs;
    World w;
    GameObject& model = w.Spawn("Model");
    std::shared_ptr<const Mesh> sceneMesh = std::make_shared<const Mesh>();
    MeshRenderer& body = w.Spawn("Body", &model).Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = sceneMesh; });
    std::array<std::shared_ptr<const Mesh>, 10> meshes;
    std::array<SkinMaterialHandle, 10> skins;

    SkinnedModel() {
        for (size_t i = 0; i < skins.size(); ++i) {
            meshes[i] = std::make_shared<const Mesh>();
            // Each skin has a mesh object of its own, so pointers tell them apart although the
            // meshes are all built alike. Names count from 1 and indices from 0: i = 3 makes "s4"
            // with meshes[3].
            skins[i] = std::make_shared<const SkinMaterial>(SkinMaterial{"s" + std::to_string(i + 1), {{"Body", meshes[i]}}});
        }
        model.Add<SkinnedMeshRenderer>();
        model.Add<ChangeSkin>([&](ChangeSkin& c) { c.SetMaterials(skins); });
    }
};

TEST(ChangeSkin, WearsTheStoredSkinAndFollowsAChange) {
    SkinnedModel t;
    Prefs::SetString("NowSkin", "s4");
    t.w.RunFrames(1);
    EXPECT_EQ(t.body.mesh, t.meshes[3]);
    Prefs::SetString("NowSkin", "s10");
    t.w.RunFrames(1);
    EXPECT_EQ(t.body.mesh, t.meshes[9]);
}

struct StoredCase {
    const char* name;
    const char* stored;
};
class NoKnownSkin : public testing::TestWithParam<StoredCase> {};

TEST_P(NoKnownSkin, KeepsTheSceneLook) {
    SkinnedModel t;
    Prefs::SetString("NowSkin", GetParam().stored);
    t.w.RunFrames(2);
    EXPECT_EQ(t.body.mesh, t.sceneMesh);
}
// "s0" and "s11" lie just outside the ten names, while "S4" and "s04" come close to "s4" and show
// that the name must match exactly.
INSTANTIATE_TEST_SUITE_P(Values, NoKnownSkin,
                         testing::Values(StoredCase{"Empty", ""}, StoredCase{"Eleven", "s11"}, StoredCase{"Zero", "s0"},
                                         StoredCase{"Capital", "S4"}, StoredCase{"Padded", "s04"}),
                         CaseName{});

}  // namespace
}  // namespace prowl::test
