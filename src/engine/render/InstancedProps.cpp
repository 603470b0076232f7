// InstancedProps placements, registration and inspection.
#include "engine/render/InstancedProps.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Holds the placement matrices and raises the version with each change, so whoever remembers an
// older Version() can tell that what it worked out from them is stale. The component is listed
// with the render system while it is enabled.
void InstancedProps::SetPlacements(std::vector<Mat4> placements) {
    placements_ = std::move(placements);
    ++version_;
}

void InstancedProps::AddPlacement(const Mat4& placement) {
    placements_.push_back(placement);
    ++version_;
}

void InstancedProps::AddPlacement(Vec3 position, float yawDegrees, float scale) {
    // The matrix overload raises the version, so doing it here too would count one change twice.
    AddPlacement(Mat4::TRS(position, Quat::AngleAxis(yawDegrees, Vec3::Up()), {scale, scale, scale}));
}

void InstancedProps::ClearPlacements() {
    placements_.clear();
    ++version_;
}

void InstancedProps::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void InstancedProps::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void InstancedProps::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("castShadows", &InstancedProps::castShadows);
    b.Field("drawDistance", &InstancedProps::drawDistance);
    b.ReadOnly("count", &InstancedProps::Count);
}

}  // namespace prowl
