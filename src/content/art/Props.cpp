// Tree, rock and grass meshes, and their seeded scattering over the terrain.
#include "content/art/Props.h"

#include "content/art/Noise.h"
#include "content/art/Shapes.h"
#include "content/art/Terrain.h"

namespace prowl {
namespace {

// Builds low-polygon landscape meshes from simple solids and picks repeatable places for them on a
// heightfield. BuildProp hands a variant number to one builder per kind, which derives a seed from
// it and draws sizes, turns and shades by index, so equal variants give equal meshes. ScatterProps
// runs separately: it proposes hashed positions kind by kind, lets Accepts judge height, slope,
// clearing and forest density, and records only kind, variant and placement. The caller joins the
// two by building the mesh that a placement's kind and variant name.
constexpr Color Bark = Color::Rgb(102, 74, 50);
constexpr Color BirchBark = Color::Rgb(226, 222, 210);
constexpr Color BirchMark = Color::Rgb(58, 54, 50);
constexpr Color PineNeedles = Color::Rgb(46, 98, 62);
constexpr Color Leaves = Color::Rgb(78, 140, 58);
constexpr Color BirchLeaves = Color::Rgb(150, 176, 70);
constexpr Color Stone = Color::Rgb(130, 128, 122);
constexpr Color Blade = Color::Rgb(96, 150, 60);

/// Pushes every vertex along its direction from `centre` by seeded smooth noise.
/// Equal positions move alike, so a closed shell stays closed.
Mesh Lumpy(Mesh mesh, Vec3 centre, float amount, float frequency, uint32_t seed) {
    for (Vertex& v : mesh.vertices) {
        Vec3 d = v.position - centre;
        // Noise of 0 to 1 is centred on zero, so a vertex moves at most half of amount either way:
        // 0.55 for an amount of 1.1. It is sampled before the vertex moves, which is what makes
        // equal positions agree.
        float n = ValueNoise(v.position * frequency, seed) - 0.5f;
        v.position += d.Normalized() * (n * amount);
    }
    // The stored normals still describe the shape before the push.
    mesh.RecalculateFlatNormals();
    return mesh;
}

/// Varies each face's shade a little so facets read on a single-colour shell.
void VaryFaces(Mesh& mesh, uint32_t seed, float spread) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // A spread of 0.18 gives factors from 0.91 to 1.09. The colour is multiplied in place, so
        // a vertex used by several triangles would collect several factors; this relies on each
        // triangle having its own corners.
        float s = 1 + spread * (Hash01(static_cast<int>(i), 0, 0, seed) - 0.5f);
        for (size_t k = 0; k < 3; ++k) {
            Vertex& v = mesh.vertices[mesh.indices[i + k]];
            v.color = v.color * s;
        }
    }
}

Mesh Pine(uint32_t variant) {
    uint32_t seed = variant * 7919u + 11u;
    float height = SeededRange(seed, 0, 0.85f, 1.2f);
    // Odd variants get four tiers, even ones three.
    int tiers = variant % 2 ? 4 : 3;
    MeshBuilder b;
    b.Cylinder(0.24f, 0.16f, 2.2f, 6, Bark, Place({0, 1.1f, 0}));
    float y = 1.5f, radius = 2.1f, tierHeight = 3.0f;
    for (int i = 0; i < tiers; ++i) {
        b.Cone(radius, tierHeight, 7, PineNeedles * (0.9f + 0.07f * static_cast<float>(i)),
               Place({0, y + tierHeight * 0.5f, 0}, RotY(SeededRange(seed, i + 1, 0, 50))));
        // Each tier starts 55% of the way up the one below, so the cones overlap and no trunk
        // shows between them. The first spans 1.5 to 4.5 and the second starts at 3.15 with height
        // 2.58. The step must use the height before it shrinks.
        y += tierHeight * 0.55f;
        radius *= 0.76f;
        tierHeight *= 0.86f;
    }
    MeshBuilder scaled;
    // Scaling the finished tree about the origin keeps its foot on the ground and its proportions
    // unchanged.
    scaled.Append(b.Build(), Place({}, {}, {height, height, height}));
    return scaled.Build();
}

Mesh Broadleaf(uint32_t variant) {
    uint32_t seed = variant * 104729u + 3u;
    float height = SeededRange(seed, 0, 0.85f, 1.15f);
    MeshBuilder b;
    const std::array<LoftRing, 3> trunk{LoftRing{0, {}, {0.3f, 0.3f}, Bark}, LoftRing{1.6f, {0.05f, 0}, {0.22f, 0.22f}, Bark},
                                        LoftRing{3.4f, {-0.05f, 0}, {0.16f, 0.16f}, Bark}};
    // The quarter turn about x carries the z axis onto +y, which stands the loft upright.
    b.Loft(trunk, 6, Place({}, RotX(-90)));
    // The crown gets its own builder so that the lumps deform only the leaves and leave the trunk
    // alone. The centre passed to Lumpy has to match the sphere's, or the push would shear the
    // crown instead of swelling and denting it.
    MeshBuilder crown;
    crown.Sphere(2.3f, 1, Leaves, Place({0, 4.6f, 0}, {}, {1, 0.85f, 1}));
    b.Append(Lumpy(crown.Build(), {0, 4.6f, 0}, 1.1f, 0.9f, seed));
    for (int i = 0; i < 2; ++i) {
        float angle = SeededRange(seed, 2 + i, 0, 360) + static_cast<float>(i) * 150;
        Vec3 offset = RotY(angle) * Vec3{1.7f, 0, 0};
        b.Sphere(1.3f, 0, Leaves * 0.9f, Place(offset + Vec3{0, 4.0f + static_cast<float>(i) * 0.6f, 0}));
    }
    MeshBuilder scaled;
    scaled.Append(b.Build(), Place({}, {}, {height, height, height}));
    return scaled.Build();
}

Mesh Birch(uint32_t variant) {
    uint32_t seed = variant * 15485863u + 5u;
    float height = SeededRange(seed, 0, 0.9f, 1.2f);
    // White bark with short dark marks.
    constexpr std::array<float, 9> heights{0, 0.9f, 1.04f, 1.9f, 2.0f, 2.9f, 3.06f, 4.2f, 5.5f};
    std::array<LoftRing, 9> trunk;
    // Rings 1, 3 and 5, at heights 0.9, 1.9 and 2.9, take the dark colour, and a bark ring follows
    // each within 0.16 to keep the marks short. The radius falls evenly from 0.17 at the foot to
    // 0.08 at the top. Draw 0 already set the height, so the sideways shifts start at draw 1.
    for (size_t i = 0; i < trunk.size(); ++i) {
        float r = Lerp(0.17f, 0.08f, heights[i] / heights.back());
        trunk[i] = {heights[i], {SeededRange(seed, static_cast<int>(i) + 1, -0.04f, 0.04f), 0}, {r, r},
                    i % 2 == 1 && i < 7 ? BirchMark : BirchBark};
    }
    MeshBuilder b;
    b.Loft(trunk, 5, Place({}, RotX(-90)));
    b.Sphere(1.5f, 0, BirchLeaves, Place({0, 5.2f, 0}, {}, {1, 1.7f, 1}));
    b.Sphere(1.1f, 0, BirchLeaves * 0.88f, Place({0.7f, 4.1f, 0.3f}, {}, {1, 1.5f, 1}));
    b.Sphere(1.0f, 0, BirchLeaves * 1.08f, Place({-0.6f, 3.7f, -0.4f}, {}, {1, 1.4f, 1}));
    MeshBuilder scaled;
    scaled.Append(b.Build(), Place({}, {}, {height, height, height}));
    return scaled.Build();
}

Mesh Rock(uint32_t variant) {
    uint32_t seed = variant * 6151u + 17u;
    Vec3 size{SeededRange(seed, 0, 0.6f, 1.0f), SeededRange(seed, 1, 0.35f, 0.6f), SeededRange(seed, 2, 0.5f, 0.9f)};
    MeshBuilder b;
    // The centre sits at 0.55 of the vertical radius, so the underside reaches below ground and
    // the rock looks embedded: with size.y = 0.5 the centre is at 0.275 and the lowest point near
    // -0.225, before the lumps.
    b.Sphere(1, 1, Stone * SeededRange(seed, 3, 0.85f, 1.1f), Place({0, size.y * 0.55f, 0}, {}, size));
    Mesh rock = Lumpy(b.Build(), {0, size.y * 0.55f, 0}, 0.35f, 2.2f, seed);
    VaryFaces(rock, seed, 0.18f);
    return rock;
}

Mesh GrassTuft(uint32_t variant) {
    uint32_t seed = variant * 2909u + 23u;
    int blades = 5 + static_cast<int>(variant % 3);
    MeshBuilder b;
    for (int i = 0; i < blades; ++i) {
        // Blades share the circle evenly and then stray by up to 40 degrees. There are at most 7
        // blades, so draws starting at 0, 20, 40 and 60 never use the same index twice.
        float heading = 360.0f * static_cast<float>(i) / static_cast<float>(blades) + SeededRange(seed, i, 0, 40);
        float lean = SeededRange(seed, i + 20, 10, 30);
        float h = SeededRange(seed, i + 40, 0.25f, 0.45f);
        // The lean is applied first and the heading second, so each blade tips outward in its own
        // direction.
        Quat turn = RotY(heading) * RotZ(lean);
        // Half the height along the leaning blade is the cone's middle, which puts every foot at
        // the origin.
        Vec3 base = turn * Vec3{0, h * 0.5f, 0};
        b.Cone(0.035f, h, 3, Blade * SeededRange(seed, i + 60, 0.85f, 1.15f), Place(base, turn));
    }
    return b.Build();
}

struct KindQuota {
    PropKind kind;
    int count;
};

bool Accepts(PropKind kind, const Heightfield& field, Vec3 p, float forest, const ScatterSettings& s) {
    // The normal's y is the cosine of the slope: 0.82 allows about 35 degrees, 0.88 about 28 and
    // 0.55 about 57. The forest bands overlap, so a density of 0.55 suits pine, broadleaf and
    // birch alike. Rocks and grass ignore density, and grass may also grow in the clearing.
    float up = field.NormalAt(p.x, p.z).y;
    if (p.y < field.WaterLevel() + s.shoreMargin) return false;
    bool inClearing = Vec2{p.x, p.z}.Length() < s.clearing;
    switch (kind) {
        case PropKind::Pine: return !inClearing && up > 0.82f && forest > 0.5f;
        case PropKind::Broadleaf: return !inClearing && up > 0.88f && forest > 0.42f && forest < 0.7f;
        case PropKind::Birch: return !inClearing && up > 0.88f && forest > 0.38f && forest < 0.6f;
        case PropKind::Rock: return !inClearing && up > 0.55f;
        case PropKind::GrassTuft: return up > 0.86f;
    }
    return false;
}

}  // namespace

std::string_view PropName(PropKind kind) {
    switch (kind) {
        case PropKind::Pine: return "Pine";
        case PropKind::Broadleaf: return "Broadleaf";
        case PropKind::Birch: return "Birch";
        case PropKind::Rock: return "Rock";
        case PropKind::GrassTuft: return "GrassTuft";
    }
    return "Prop";
}

Mesh BuildProp(PropKind kind, uint32_t variant) {
    switch (kind) {
        case PropKind::Pine: return Pine(variant);
        case PropKind::Broadleaf: return Broadleaf(variant);
        case PropKind::Birch: return Birch(variant);
        case PropKind::Rock: return Rock(variant);
        case PropKind::GrassTuft: return GrassTuft(variant);
    }
    return {};
}

std::vector<PropPlacement> ScatterProps(const Heightfield& field, const ScatterSettings& s) {
    const std::array<KindQuota, 5> quotas{KindQuota{PropKind::Pine, s.pines}, KindQuota{PropKind::Broadleaf, s.broadleaves},
                                          KindQuota{PropKind::Birch, s.birches}, KindQuota{PropKind::Rock, s.rocks},
                                          KindQuota{PropKind::GrassTuft, s.grassTufts}};
    Vec2 origin = field.Origin(), size = field.Size();
    // At least one variant, because the count is used as a divisor below.
    uint32_t variants = std::max(s.variants, 1u);
    std::vector<PropPlacement> out;
    for (const KindQuota& q : quotas) {
        // Each kind has its own seed; with a shared one, all kinds would try the same positions in
        // the same order.
        uint32_t seed = s.seed * 31u + static_cast<uint32_t>(q.kind) * 977u;
        int placed = 0;
        // Bounded tries: a map with little room for a kind gets fewer of it, not a hang.
        for (int attempt = 0; placed < q.count && attempt < q.count * 30; ++attempt) {
            // The second hash argument selects an independent draw for each property of an
            // attempt. A rejected attempt therefore doesn't shift the numbers of later ones.
            float x = origin.x + size.x * Hash01(attempt, 1, 0, seed);
            float z = origin.y + size.y * Hash01(attempt, 2, 0, seed);
            Vec3 p{x, field.HeightAt(x, z), z};
            // Uses the map's seed, not the kind's, so all kinds are judged against the same
            // forests. The coarsest patches are 70 metres across.
            float forest = FractalNoise(x / 70.0f, z / 70.0f, s.seed + 5u, 3);
            if (!Accepts(q.kind, field, p, forest, s)) continue;
            PropPlacement placement;
            placement.kind = q.kind;
            placement.variant = HashInts(attempt, 3, 0, seed) % variants;
            placement.position = p;
            placement.yaw = 360.0f * Hash01(attempt, 4, 0, seed);
            placement.scale = 0.8f + 0.45f * Hash01(attempt, 5, 0, seed);
            out.push_back(placement);
            ++placed;
        }
    }
    return out;
}

}  // namespace prowl
