// Water: depth and surface under a point.
#include "game/wildlife/Water.h"

#include <algorithm>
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

float Water::Radius(const WaterSurface& sheet) { return 0.45f * std::min(sheet.size.x, sheet.size.y); }

Vec3 Water::WayRound(Vec3 from, Vec3 to, int& side, float margin) {
    const Vec2 start{from.x, from.z}, goal{to.x, to.z};
    Vec2 way = goal - start;
    float length = way.Length();
    if (length < 1e-6f) return {};
    way = way * (1 / length);
    auto flat = [](Vec2 v) { return Vec3{v.x, 0, v.y}; };
    // The nearest disc the straight line crosses decides.
    float nearestAlong = length;
    Vec2 turned = way;
    bool inTheWay = false;
    for (Component* c : World::Current().FindAllOfType(TypeOf<WaterSurface>())) {
        const auto& sheet = *static_cast<const WaterSurface*>(c);
        Vec3 middle = sheet.Object().Position();
        Vec2 centre{middle.x, middle.z};
        float radius = Radius(sheet) + margin;
        Vec2 toCentre = centre - start;
        float along = toCentre.x * way.x + toCentre.y * way.y;
        float across = std::fabs(toCentre.x * way.y - toCentre.y * way.x);   // off the line
        float distance = toCentre.Length();
        bool ahead = along > 0 && along < nearestAlong + radius && across < radius;
        if (!ahead || (goal - centre).Length() < radius) continue;   // not in the way, or the goal is in it
        nearestAlong = along;
        inTheWay = true;
        // Round the side the line passes on when first met (+1: the water on its right, so it
        // bears left): past the edge from afar, along the rim up close, the same way round.
        if (side == 0) side = toCentre.x * way.y - toCentre.y * way.x > 0 ? 1 : -1;
        float s = static_cast<float>(side);
        Vec2 out = toCentre * (-1 / std::max(distance, 1e-6f));
        Vec2 rim{out.y * s, -out.x * s};
        if (distance <= radius) {
            // Inside the margin it also bears out, the more the farther in.
            float outward = std::min(1.0f, (radius - distance) / std::max(margin, 1e-3f));
            Vec2 bent = rim + out * outward;
            turned = bent * (1 / bent.Length());
        } else {
            float a = std::asin(radius / distance);
            Vec2 inward = toCentre * (1 / distance);
            float cs = std::cos(a), sn = std::sin(a) * s;
            turned = {inward.x * cs - inward.y * sn, inward.x * sn + inward.y * cs};
        }
    }
    if (!inTheWay) side = 0;
    return flat(turned);
}

}  // namespace prowl
