// SkinnedMeshRenderer: a look dresses the parts it names, by path, and only on a change.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace prowl {
namespace {

// Gives a small object tree shared placeholder meshes, sets looks on its root and checks by
// pointer which renderers changed mesh. Since both renderers start with the same mesh, a swapped
// one stands out at once.
std::shared_ptr<const Mesh> OneTriangle() { return std::make_shared<const Mesh>(MeshBuilder().Quad({1, 1}, Color::White()).Build()); }

struct Model {
    World w;
    GameObject& root = w.Spawn("Model");
    GameObject& body = w.Spawn("Body", &root);
    GameObject& head = w.Spawn("Head", &body);
    // Has to be declared before the renderers, whose setup lambdas read it while the members are
    // initialised in order.
    std::shared_ptr<const Mesh> built = OneTriangle();
    MeshRenderer& bodyRenderer = body.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = built; });
    MeshRenderer& headRenderer = head.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = built; });
    SkinnedMeshRenderer& skinned = root.Add<SkinnedMeshRenderer>();
};

TEST(SkinnedMeshRenderer, DressesThePartsTheLookNamesAndLogsMissingOnes) {
    Model m;
    auto log = std::make_shared<CaptureSink>();
    Debug::AddSink(log);
    auto head = OneTriangle();
    // Paths start below the object holding the component, so the root's own name is left out. The
    // second path matches no object, which must be logged without keeping the head from being
    // dressed.
    auto look = std::make_shared<const SkinMaterial>(SkinMaterial{"s4", {{"Body/Head", head}, {"Body/Tail", OneTriangle()}}});
    EXPECT_EQ(m.skinned.MaterialName(), "");
    m.skinned.SetSharedMaterial(look);
    Debug::RemoveSink(log);

    EXPECT_EQ(m.headRenderer.mesh, head);
    EXPECT_EQ(m.bodyRenderer.mesh, m.built) << "a part the look leaves out keeps its mesh";
    EXPECT_EQ(m.skinned.SharedMaterial(), look);
    EXPECT_EQ(m.skinned.MaterialName(), "s4");
    EXPECT_TRUE(log->Contains("SkinnedMeshRenderer: Model has no part Body/Tail for s4"));
}

TEST(SkinnedMeshRenderer, TheLookWornAlreadyOrNoLookChangesNothing) {
    Model m;
    auto look = std::make_shared<const SkinMaterial>(SkinMaterial{"s1", {{"Body", OneTriangle()}}});
    m.skinned.SetSharedMaterial(look);
    // A mesh put on by hand stays while the same look is set again.
    m.bodyRenderer.mesh = m.built;
    // Applying the look again would replace the mesh just put back, so the comparison below
    // detects it. Setting null must also leave the current look in place.
    m.skinned.SetSharedMaterial(look);
    m.skinned.SetSharedMaterial(nullptr);
    EXPECT_EQ(m.bodyRenderer.mesh, m.built);
    EXPECT_EQ(m.skinned.SharedMaterial(), look);
}

}  // namespace
}  // namespace prowl
