// Ground: terrain height and area in world space.
#include "game/player/Ground.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/physics/TerrainCollider.h"

namespace prowl {
namespace {

const TerrainCollider* Terrain() {
    const TerrainCollider* t = FindOfType<TerrainCollider>();
    return t && t->Columns() >= 2 ? t : nullptr;
}

// Apart from the asking, so that a scene without a terrain costs its walkers next to nothing.
[[gnu::noinline]] float HeightOn(const TerrainCollider& terrain, Vec3 world) {
    const Mat4& toWorld = terrain.Object().LocalToWorld();
    const Vec3 local = terrain.WorldToLocal().TransformPoint(world);
    const Vec3 c = terrain.center;
    const float h = terrain.HeightAt(local.x - c.x, local.z - c.z) + c.y;
    return toWorld.TransformPoint({local.x, h, local.z}).y;
}

}  // namespace

std::optional<float> Ground::HeightAt(Vec3 world) {
    const TerrainCollider* terrain = Terrain();
    if (!terrain) return std::nullopt;
    return HeightOn(*terrain, world);
}

Vec3 Ground::ClampToArea(Vec3 world) {
    const TerrainCollider* terrain = Terrain();
    if (!terrain) return world;
    const Mat4& toWorld = terrain->Object().LocalToWorld();
    Vec3 local = terrain->WorldToLocal().TransformPoint(world);
    const Vec3 c = terrain->center;
    const Vec2 extent = terrain->Extent();
    local.x = std::clamp(local.x, c.x, c.x + extent.x);
    local.z = std::clamp(local.z, c.z, c.z + extent.y);
    return toWorld.TransformPoint(local);
}

}  // namespace prowl
