// Procedural models as scene objects.
#include "content/ModelObjects.h"

#include "engine/World.h"
#include "engine/render/MeshRenderer.h"

namespace prowl {
namespace {

// Walks a tree of model parts and mirrors it as scene objects, or collects its meshes into a look.
// SpawnModel handles the root and SpawnPart recurses below it. ModelLook must name parts by the
// same paths that SpawnModel produces.
void AddRenderer(GameObject& o, const std::shared_ptr<const Mesh>& mesh, const Material& material) {
    o.Add<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = material;
    });
}

// The part's transform is relative to its parent, so children are spawned under the new object. A
// part without a mesh still gets an object, which keeps the paths complete.
void SpawnPart(const ModelNode& part, GameObject& parent, const Material& material) {
    GameObject& o = parent.GetWorld().Spawn(part.name, &parent);
    o.SetLocalPosition(part.position);
    o.SetLocalRotation(part.rotation);
    o.SetLocalScale(part.scale);
    if (part.mesh) AddRenderer(o, part.mesh, material);
    for (const ModelNode& child : part.children) SpawnPart(child, o, material);
}

}  // namespace

SkinMaterialHandle ModelLook(const ModelNode& model, std::string name) {
    auto look = std::make_shared<SkinMaterial>();
    look->name = std::move(name);
    model.Visit([&](const ModelNode& node, const std::string& path, const Mat4&) {
        // SpawnModel puts the root's own mesh on a child named after the root.
        if (node.mesh) look->parts.emplace_back(path.empty() ? model.name : path, node.mesh);
    });
    return look;
}

void SpawnModel(const ModelNode& model, GameObject& owner, const Material& material) {
    // The root's transform goes to this child only, and the owner keeps its own placement. Other
    // parts hang on the owner directly, so their paths do not include the root's name.
    if (model.mesh) {
        GameObject& body = owner.GetWorld().Spawn(model.name, &owner);
        body.SetLocalPosition(model.position);
        body.SetLocalRotation(model.rotation);
        body.SetLocalScale(model.scale);
        AddRenderer(body, model.mesh, material);
    }
    for (const ModelNode& child : model.children) SpawnPart(child, owner, material);
}

}  // namespace prowl
