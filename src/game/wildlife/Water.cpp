// Water: depth and surface under a point.
#include "game/wildlife/Water.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/WaterSurface.h"
#include "game/player/Ground.h"

namespace prowl {
namespace {

// The highest sheet over (x, z) that lies above the ground there, with that ground.
bool Sample(Vec3 world, float& surface, float& ground) {
    bool found = false, groundKnown = false;
    for (Component* c : World::Current().FindAllOfType(TypeOf<WaterSurface>())) {
        const auto& sheet = *static_cast<const WaterSurface*>(c);
        Vec3 centre = sheet.Object().Position();
        if (std::fabs(world.x - centre.x) > sheet.size.x * 0.5f || std::fabs(world.z - centre.z) > sheet.size.y * 0.5f)
            continue;
        if (!groundKnown) {
            auto height = Ground::HeightAt(world);
            if (!height) return false;
            ground = *height;
            groundKnown = true;
        }
        if (centre.y <= ground || (found && centre.y <= surface)) continue;
        surface = centre.y;
        found = true;
    }
    return found;
}

}  // namespace

bool Water::SurfaceAt(Vec3 world, float& surface) {
    float ground = 0;
    return Sample(world, surface, ground);
}

float Water::DepthAt(Vec3 world) {
    float surface = 0, ground = 0;
    return Sample(world, surface, ground) ? surface - ground : 0;
}

}  // namespace prowl
