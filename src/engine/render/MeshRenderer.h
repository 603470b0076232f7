// MeshRenderer: draws one shared mesh at its object's placement with a material.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// Drawn while enabled on an active object with a mesh. Meshes are shared and immutable:
/// many renderers may show one mesh, and the renderer uploads each mesh once. Renderers of
/// one mesh with equal materials are drawn together in one instanced draw. Faces are lit
/// flat, each from its own plane, as the low-poly art is made: vertex normals are not read.
class MeshRenderer : public Behaviour {
    PROWL_COMPONENT(MeshRenderer, Behaviour)
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadows = true;

    Color MaterialColor() const { return material.color; }
    void SetMaterialColor(Color c) { material.color = c; }

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
