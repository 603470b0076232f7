// SkinnedMeshRenderer: a model made of parts, worn in one look that is swapped as a whole.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// One look of a model made of parts: the mesh each part wears, by the part's path below
/// the renderer's object ("Body/Neck/Head"). Shared and immutable, like a mesh: every model
/// that wears the look shows the same meshes.
struct SkinMaterial {
    std::string name;
    std::vector<std::pair<std::string, std::shared_ptr<const Mesh>>> parts;
};
using SkinMaterialHandle = std::shared_ptr<const SkinMaterial>;

/// Sits on the root of a procedural model whose parts carry MeshRenderers (as a model's
/// pieces are spawned) and dresses them all in one look. Until a look is set the parts keep
/// the meshes they were built with. Setting the look worn already costs nothing, so a
/// behaviour may set it every frame.
class SkinnedMeshRenderer : public Behaviour {
    PROWL_COMPONENT(SkinnedMeshRenderer, Behaviour)
public:
    /// The look worn; null while the parts show what they were built with.
    const SkinMaterialHandle& SharedMaterial() const { return material_; }
    /// Gives each part named in `look` its mesh. A part the model lacks is logged and skipped;
    /// parts the look does not name keep their mesh. A null look changes nothing.
    void SetSharedMaterial(SkinMaterialHandle look);
    /// The name of the look worn, "" while none was set.
    std::string MaterialName() const { return material_ ? material_->name : std::string(); }

    static void Bind(Binder& b);

private:
    SkinMaterialHandle material_;
};

}  // namespace prowl
