// Procedural models as scene objects.
#include "content/ModelObjects.h"

#include "engine/World.h"
#include "engine/render/MeshRenderer.h"

namespace prowl {

GameObject& SpawnModel(const ModelNode& model, GameObject& parent, const Material& material) {
    GameObject& o = parent.GetWorld().Spawn(model.name, &parent);
    o.SetLocalPosition(model.position);
    o.SetLocalRotation(model.rotation);
    o.SetLocalScale(model.scale);
    if (model.mesh)
        o.Add<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = model.mesh;
            r.material = material;
        });
    for (const ModelNode& child : model.children) SpawnModel(child, o, material);
    return o;
}

}  // namespace prowl
