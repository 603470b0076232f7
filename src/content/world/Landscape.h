// The game's landscape: terrain, two waters, trees, rocks and grass, a sun and a sky.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/art/Props.h"
#include "content/art/Terrain.h"
#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

class Scene;
class GameObject;

/// Everything heavy about the landscape, made once per scene that shows it (a scene's
/// preparation may make it off the main thread) and kept with that scene's assets.
struct LandscapeArt {
    struct PropGroup {
        PropKind kind;
        uint32_t variant;
        std::shared_ptr<const Mesh> mesh;
        std::vector<PropPlacement> placements;
    };
    struct Water {
        Vec3 centre;   ///< at the water's surface
        Vec2 size;
        std::shared_ptr<const Mesh> mesh;
        /// The trigger sheet at the surface over the wet cells, in the water's frame.
        std::vector<Vec3> wetVertices;
        std::vector<uint32_t> wetIndices;
    };
    Heightfield field;
    std::shared_ptr<const Mesh> terrain;
    Water waters[2];   ///< the lake, then the pond
    std::vector<PropGroup> props;
    Vec3 spawnPoints[3];

    explicit LandscapeArt(const TerrainSettings& settings);
    size_t PropCount() const;
};

/// The 800 × 800 m landscape of the free-roam and level scenes, from SceneAssets::Current();
/// the reference lives as long as the scene.
const LandscapeArt& GameLandscape();

/// Places the landscape in a scene: "Terrain" (mesh and height collider), the waters "wc1" and
/// "wc2" (translucent surfaces with a trigger sheet at the surface over the wet ground, so
/// what wades or swims is in them and what stands on the shore is not), the props under "Props"
/// (one instanced batch per mesh, named by kind and variant: "Pine1" … "Pine3"; trees and rocks
/// solid, their blocks named after the batch and numbered: "Rock2Solid14"), "Sun" and "Sky".
/// Returns the terrain object.
GameObject& SpawnLandscape(Scene& scene, const LandscapeArt& art);

/// The three spawn points "StartPos1" … "StartPos3" at the landscape's spawn spots.
std::array<GameObject*, 3> SpawnStartPoints(Scene& scene, const LandscapeArt& art);

}  // namespace prowl
