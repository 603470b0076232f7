// The ten predator skins and the recolouring that lays their patterns on the model.
#include "content/art/Skins.h"

#include <array>

#include "content/art/Noise.h"

namespace prowl {
namespace {

// Holds the table of skins and repaints a copy of a model from one skin to another. ApplySkin
// starts Recolour at the root, which rebuilds the tree part by part and replaces only faces
// wearing the original skin's base or belly colour. Belly faces take the new belly colour
// directly, while fur faces ask FurColor, which evaluates the skin's pattern at the face's
// position in the root's space. Because position, not part, drives most patterns, markings run on
// across joints.
constexpr std::array<Skin, SkinCount> Table{{
    {"Leopard", SkinPattern::Rosettes, Color::Rgb(214, 168, 82), Color::Rgb(52, 38, 26), Color::Rgb(238, 222, 190), 0.28f},
    {"Cheetah", SkinPattern::Spots, Color::Rgb(220, 182, 104), Color::Rgb(34, 28, 22), Color::Rgb(242, 232, 208), 0.15f},
    {"Tawny", SkinPattern::Solid, Color::Rgb(196, 150, 86), Color::Rgb(150, 104, 58), Color::Rgb(234, 212, 168), 0.15f},
    {"Tiger", SkinPattern::Stripes, Color::Rgb(222, 122, 40), Color::Rgb(30, 24, 20), Color::Rgb(240, 230, 214), 0.24f},
    {"Panther", SkinPattern::Solid, Color::Rgb(36, 34, 38), Color::Rgb(20, 20, 24), Color::Rgb(52, 50, 56), 0.15f},
    {"Snow", SkinPattern::Rosettes, Color::Rgb(212, 210, 204), Color::Rgb(88, 88, 92), Color::Rgb(240, 240, 236), 0.32f},
    {"WhiteTiger", SkinPattern::Stripes, Color::Rgb(236, 232, 222), Color::Rgb(52, 50, 56), Color::Rgb(250, 248, 244), 0.24f},
    {"Puma", SkinPattern::TwoTone, Color::Rgb(176, 128, 86), Color::Rgb(128, 88, 56), Color::Rgb(232, 214, 190), 0.15f},
    {"Golden", SkinPattern::Points, Color::Rgb(240, 190, 56), Color::Rgb(168, 104, 28), Color::Rgb(252, 236, 178), 0.15f},
    {"Calico", SkinPattern::Patches, Color::Rgb(232, 138, 52), Color::Rgb(40, 36, 34), Color::Rgb(244, 240, 232), 0.35f},
}};

// Shared by every skin, so two skins with the same pattern and scale put their markings in the
// same places. NearestSpot also uses the next two values, one for each further axis.
constexpr uint32_t PatternSeed = 4217u;

/// Distance from `p` to the nearest of one seeded point per cube of side `cell`, in cells.
float NearestSpot(Vec3 p, float cell) {
    Vec3 q = p / cell;
    int cx = static_cast<int>(std::floor(q.x)), cy = static_cast<int>(std::floor(q.y)), cz = static_cast<int>(std::floor(q.z));
    float best = 1e9f;
    // Each spot lies inside its own cube, so one in a neighbouring cube can be closer than the one
    // here. Spots beyond these 27 cubes are at least a whole cell away, further than the
    // thresholds FurColor tests.
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int x = cx + dx, y = cy + dy, z = cz + dz;
                Vec3 spot{static_cast<float>(x) + Hash01(x, y, z, PatternSeed), static_cast<float>(y) + Hash01(x, y, z, PatternSeed + 1),
                          static_cast<float>(z) + Hash01(x, y, z, PatternSeed + 2)};
                best = std::min(best, (q - spot).Length());
            }
    return best;
}

bool InPart(const std::string& path, std::string_view part) { return path.find(part) != std::string::npos; }

Color FurColor(const Skin& skin, Vec3 p, Vec3 n, const std::string& path) {
    switch (skin.pattern) {
        case SkinPattern::Solid: return skin.base;
        case SkinPattern::Spots: return NearestSpot(p, skin.scale) < 0.4f ? skin.secondary : skin.base;
        // A tinted centre, a dark ring, then plain fur. At a scale of 0.28 the centre ends about
        // 0.06 from the spot and the ring about 0.13.
        case SkinPattern::Rosettes: {
            float d = NearestSpot(p, skin.scale);
            if (d < 0.22f) return Lerp(skin.base, skin.secondary, 0.45f);
            return d < 0.48f ? skin.secondary : skin.base;
        }
        case SkinPattern::Stripes: {
            // Bands across the spine on the flanks, around the legs and the tail, wavering.
            float phase = (p.z + 0.3f * p.y) / skin.scale + 0.5f * ValueNoise(p * 2.5f, PatternSeed);
            // The fractional part repeats once per scale, and its first 40% is dark: about 0.1 of
            // every 0.24 along z. Subtracting the floor keeps the pattern regular for negative z,
            // so a phase of -0.3 counts as 0.7.
            return phase - std::floor(phase) < 0.4f ? skin.secondary : skin.base;
        }
        case SkinPattern::TwoTone: return n.y > 0.3f ? skin.secondary : skin.base;
        case SkinPattern::Points: {
            // Matches anywhere in the path, so parts hanging below a head are included too. On
            // legs only the stretch under 0.24 in the root's space is coloured.
            bool point = InPart(path, "Head") || InPart(path, "Tip") || (InPart(path, "Leg") && p.y < 0.24f);
            return point ? skin.secondary : skin.base;
        }
        case SkinPattern::Patches: {
            float v = ValueNoise(p / skin.scale, PatternSeed);
            if (v < 0.38f) return skin.secondary;
            // The belly colour serves as a third patch colour here.
            return v > 0.62f ? skin.belly : skin.base;
        }
    }
    return skin.base;
}

ModelNode Recolour(const ModelNode& node, const std::string& path, const Mat4& toRoot, const Skin& skin,
                   const Skin& original) {
    ModelNode out;
    out.name = node.name;
    out.position = node.position;
    out.rotation = node.rotation;
    out.scale = node.scale;
    if (node.mesh) {
        // Works on a copy because meshes are immutable and may be shared. Parts that shared a mesh
        // end up with separate ones, since their markings depend on where they sit.
        Mesh mesh = *node.mesh;
        auto corner = [&](size_t triangle, size_t k) -> Vertex& { return mesh.vertices[mesh.indices[triangle * 3 + k]]; };
        size_t triangles = mesh.TriangleCount();
        for (size_t i = 0; i < triangles;) {
            const Vertex& a = corner(i, 0);
            // Colours must match exactly; eyes, claws or anything else in another colour stays as
            // it is. Both flags are read before the loop below overwrites the colour.
            bool fur = a.color == original.base, belly = a.color == original.belly;
            // The two halves of a quad (a b c, a c d) take one colour, sampled at its middle,
            // so markings follow the model's facets instead of splitting them.
            bool quad = i + 1 < triangles && corner(i + 1, 0).position == a.position &&
                        corner(i + 1, 1).position == corner(i, 2).position && corner(i + 1, 0).color == a.color;
            // Stepping over both halves keeps the second triangle from being sampled again on its
            // own.
            size_t count = quad ? 2 : 1;
            if (fur || belly) {
                Vec3 sum = a.position + corner(i, 1).position + corner(i, 2).position;
                if (quad) sum += corner(i + 1, 2).position;
                Vec3 p = toRoot.TransformPoint(sum / (quad ? 4.0f : 3.0f));
                Vec3 n = toRoot.TransformVector(a.normal).Normalized();
                Color c = belly ? skin.belly : FurColor(skin, p, n, path);
                for (size_t t = i; t < i + count; ++t)
                    for (size_t k = 0; k < 3; ++k) corner(t, k).color = c;
            }
            i += count;
        }
        out.mesh = Share(std::move(mesh));
    }
    for (const ModelNode& child : node.children) {
        std::string childPath = path.empty() ? child.name : path + "/" + child.name;
        out.children.push_back(Recolour(child, childPath, toRoot * child.LocalMatrix(), skin, original));
    }
    return out;
}

}  // namespace

std::span<const Skin> PredatorSkins() { return Table; }

// Assumes the model still wears the colours of Table[ModelSkin]. For a model in other colours,
// name its skin through the overload below, or no face will match.
ModelNode ApplySkin(const ModelNode& predator, const Skin& skin) { return ApplySkin(predator, skin, Table[ModelSkin]); }

ModelNode ApplySkin(const ModelNode& model, const Skin& skin, const Skin& original) {
    return Recolour(model, {}, Mat4{}, skin, original);
}

}  // namespace prowl
