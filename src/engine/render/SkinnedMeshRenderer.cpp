// SkinnedMeshRenderer: dressing a model's parts in one look.
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"

namespace prowl {

// Dresses a model by looking up each part's child object by path and pointing its MeshRenderer at
// the look's shared mesh.
void SkinnedMeshRenderer::SetSharedMaterial(SkinMaterialHandle look) {
    if (!look || look == material_) return;
    for (const auto& [path, mesh] : look->parts) {
        GameObject* part = Object().FindChild(path);
        MeshRenderer* renderer = part ? part->Get<MeshRenderer>() : nullptr;
        if (!renderer) {
            Debug::Warn("SkinnedMeshRenderer: " + Object().Name() + " has no part " + path + " for " + look->name);
            continue;
        }
        renderer->mesh = mesh;
    }
    // Recorded even when parts were missing, so setting the same look again returns early and does
    // not repeat the warnings.
    material_ = std::move(look);
}

void SkinnedMeshRenderer::Bind(Binder& b) { b.ReadOnly("material", &SkinnedMeshRenderer::MaterialName); }

}  // namespace prowl
