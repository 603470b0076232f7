// InstancedProps: one mesh drawn at many placements (trees, rocks, grass tufts) in few draws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// Each placement is a matrix in the object's space; the object's own placement moves them
/// all. Each frame the renderer draws the placements in view (and within `drawDistance`)
/// in one instanced draw per mesh and material; it works out each placement's bounds again
/// only when Version() changes, so set them once (scene build) rather than every frame.
class InstancedProps : public Behaviour {
    PROWL_COMPONENT(InstancedProps, Behaviour)
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadows = true;
    /// Placements farther than this from the camera are not drawn; 0 draws up to the far clip.
    /// Small things (grass) vanish into the distance long before trees do.
    float drawDistance = 0;

    void SetPlacements(std::vector<Mat4> placements);
    void AddPlacement(const Mat4& placement);
    /// Position, turn about y (degrees) and uniform scale: how props stand on the ground.
    void AddPlacement(Vec3 position, float yawDegrees, float scale = 1);
    void ClearPlacements();
    const std::vector<Mat4>& Placements() const { return placements_; }
    int Count() const { return static_cast<int>(placements_.size()); }
    /// Bumped on every change of the placements.
    uint32_t Version() const { return version_; }

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);

private:
    std::vector<Mat4> placements_;
    uint32_t version_ = 0;
};

}  // namespace prowl
