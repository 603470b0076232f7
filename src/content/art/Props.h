// Landscape props for instanced drawing: trees of three kinds, rocks and grass tufts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

class Heightfield;

enum class PropKind { Pine, Broadleaf, Birch, Rock, GrassTuft };
inline constexpr std::array<PropKind, 5> AllPropKinds{PropKind::Pine, PropKind::Broadleaf, PropKind::Birch,
                                                      PropKind::Rock, PropKind::GrassTuft};

/// "Pine", "Broadleaf", "Birch", "Rock", "GrassTuft".
std::string_view PropName(PropKind kind);

/// One prop mesh standing on y = 0 at the origin; each variant number gives a slightly
/// different shape and shade. Trees are 6 to 10 m tall and at most 200 triangles, rocks
/// about a metre across, tufts a few decimetres. Each is a set of closed shells.
Mesh BuildProp(PropKind kind, uint32_t variant);

/// Where one instance of a prop stands.
struct PropPlacement {
    PropKind kind = PropKind::Pine;
    uint32_t variant = 0;  ///< 0 .. variants - 1, the mesh to draw
    Vec3 position;         ///< on the ground
    float yaw = 0;         ///< degrees about y
    float scale = 1;
};

/// How many props to scatter and where they may stand.
struct ScatterSettings {
    uint32_t seed = 7;
    int pines = 320;
    int broadleaves = 220;
    int birches = 140;
    int rocks = 260;
    int grassTufts = 1100;
    uint32_t variants = 3;     ///< meshes per kind the placements choose between
    float shoreMargin = 1.2f;  ///< metres above the water a prop needs
    float clearing = 12;       ///< radius around the map's centre kept free of trees and rocks
};

/// Seeded placements on the ground: trees gather in forests on gentle slopes, rocks also
/// sit on steep ground, tufts spread over the grass; nothing stands in the lake. Fewer
/// than asked are placed where the map has too little room.
std::vector<PropPlacement> ScatterProps(const Heightfield& field, const ScatterSettings& settings);

}  // namespace prowl
