// MeshRenderer registration and inspection.
#include "engine/render/MeshRenderer.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Lists the renderer with its world's RenderSystem for as long as it is enabled, and exposes its
// shadow flag and material colour by name; the mesh is not bound.
void MeshRenderer::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void MeshRenderer::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void MeshRenderer::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("castShadows", &MeshRenderer::castShadows);
    b.Property("color", &MeshRenderer::MaterialColor, &MeshRenderer::SetMaterialColor);
}

}  // namespace prowl
