// Street furniture: crossing, shop, road bridge, fence and lamp meshes.
#include "content/art/TownStreets.h"

#include <algorithm>
#include <cmath>

#include "content/art/Shapes.h"

namespace prowl {
namespace {

// Builds street pieces out of coloured boxes, each returned as one node with one mesh. The
// builders collect shapes in a MeshBuilder and, except for the shop, hand the result to Single;
// the shop starts from BuildBuilding's mesh and adds a front to it. Widths and lengths are clamped
// before any position is derived from them, so a tiny or negative size still gives solid geometry.
// CrossingSize and BuildCrossing share the same 2 m minimum, which keeps road ends and crossing
// edges together.
constexpr Color Asphalt = Color::Rgb(62, 62, 66);
constexpr Color Paint = Color::Rgb(236, 230, 200);
constexpr Color Kerb = Color::Rgb(170, 170, 166);
constexpr Color Paving = Color::Rgb(196, 190, 180);
constexpr Color Concrete = Color::Rgb(168, 164, 156);
constexpr Color Wood = Color::Rgb(134, 96, 60);
constexpr float Pavement = 1.8f;  // kerb and pavement beside a road, as BuildRoadSegment lays them

ModelNode Single(const char* name, Mesh mesh) {
    ModelNode root;
    root.name = name;
    root.mesh = Share(std::move(mesh));
    return root;
}

}  // namespace

// A 7 m road gives 7 + 2 * 1.8 = 10.6, so the roads meeting there stop 5.3 m from the centre.
float CrossingSize(float roadWidth) { return std::max(roadWidth, 2.0f) + 2 * Pavement; }

ModelNode BuildCrossing(float roadWidth) {
    roadWidth = std::max(roadWidth, 2.0f);
    const float size = CrossingSize(roadWidth);
    MeshBuilder b;
    b.Box({roadWidth, 0.1f, size}, Asphalt, Place({0, -0.04f, 0}));
    // Raised 1 mm above the first strip, so the two tops do not flicker where they overlap in the
    // middle.
    b.Box({size, 0.1f, roadWidth}, Asphalt, Place({0, -0.039f, 0}));
    // Zebra stripes across each arm, just inside the crossing's edge.
    const int stripes = std::max(2, static_cast<int>(roadWidth / 1.0f));
    for (int arm = 0; arm < 4; ++arm) {
        const Quat turn = RotY(90.0f * static_cast<float>(arm));
        for (int i = 0; i < stripes; ++i) {
            float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(stripes) * roadWidth - roadWidth * 0.5f;
            // The turn applies to both the offset and the box, so one layout serves four arms. At
            // width 7 the bars span 3.7 to 5.1 m from the centre, between the junction at 3.5 and
            // the edge at 5.3.
            b.Box({0.5f, 0.02f, 1.4f}, Paint, Place(turn * Vec3{x, 0.02f, size * 0.5f - 0.9f}, turn));
        }
    }
    for (float sx : {1.0f, -1.0f})
        for (float sz : {1.0f, -1.0f}) {
            const Vec3 corner{sx * (roadWidth + Pavement) * 0.5f, 0, sz * (roadWidth + Pavement) * 0.5f};
            b.Box({Pavement, 0.16f, Pavement}, Paving, Place(corner + Vec3{0, 0.04f, 0}));
            // Shifted 0.75 m towards the centre, the kerb stone sits flush with the paving's two
            // inner edges and stands 4 cm above it.
            b.Box({0.3f, 0.2f, 0.3f}, Kerb, Place(corner + Vec3{-sx * (Pavement - 0.3f) * 0.5f, 0.06f, -sz * (Pavement - 0.3f) * 0.5f}));
        }
    return Single("Crossing", b.Build());
}

ModelNode BuildShop(const BuildingSpec& plan, Color awning) {
    ModelNode shop = BuildBuilding(plan);
    shop.name = "Shop";
    const float w = std::max(plan.width, 3.0f), d = std::max(plan.depth, 3.0f);
    MeshBuilder b;
    b.Append(*shop.mesh);
    // A striped awning sloping out over the ground floor's door side.
    const int stripes = std::max(3, static_cast<int>(w / 1.2f));
    for (int i = 0; i < stripes; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(stripes) * (w - 0.4f) - (w - 0.4f) * 0.5f;
        const Color c = i % 2 == 0 ? awning : Color::Rgb(240, 236, 226);
        // Half the 1.6 m depth exceeds the 0.7 m offset even when tilted, so the inner edge sinks
        // into the wall and leaves no gap.
        b.Box({(w - 0.4f) / static_cast<float>(stripes), 0.08f, 1.6f}, c, Place({x, 2.75f, d * 0.5f + 0.7f}, RotX(14)));
    }
    b.Box({w * 0.6f, 0.7f, 0.12f}, Lerp(awning, Color::Black(), 0.35f), Place({0, 3.55f, d * 0.5f + 0.08f}));
    b.Box({w * 0.55f, 0.45f, 0.05f}, Color::Rgb(250, 246, 232), Place({0, 3.55f, d * 0.5f + 0.16f}));
    shop.mesh = Share(b.Build());
    return shop;
}

ModelNode BuildRoadBridge(float length, float width, float depth) {
    length = std::max(length, 2.0f);
    width = std::max(width, 2.0f);
    MeshBuilder b;
    b.Box({width + 1, 0.7f, length}, Concrete, Place({0, -0.45f, 0}));
    // At width 7 each parapet covers 3.6 to 4.0 m, flush with the slab's outer edge, and rises
    // from its top at -0.1.
    for (float side : {1.0f, -1.0f}) b.Box({0.4f, 0.9f, length}, Concrete, Place({side * (width + 0.6f) * 0.5f, 0.35f, 0}));
    for (float end : {1.0f, -1.0f})
        b.Box({width, depth, 1.4f}, Lerp(Concrete, Color::Black(), 0.15f), Place({0, -depth * 0.5f - 0.4f, end * (length * 0.5f - 2.5f)}));
    return Single("RoadBridge", b.Build());
}

ModelNode BuildFence(float length, float height) {
    length = std::max(length, 1.0f);
    MeshBuilder b;
    const int posts = std::max(2, static_cast<int>(std::round(length / 2)) + 1);
    for (int i = 0; i < posts; ++i) {
        // Posts stand at both ends and share the length evenly: 8 m gives five posts 2 m apart, 5
        // m gives four about 1.67 m apart. Having at least two keeps the divisor above zero.
        const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        b.Box({0.14f, height, 0.14f}, Lerp(Wood, Color::Black(), 0.2f), Place({x, height * 0.5f, 0}));
    }
    for (float y : {0.35f, 0.8f}) b.Box({length, 0.1f, 0.06f}, Wood, Place({0, y * height, 0}));
    return Single("Fence", b.Build());
}

ModelNode BuildStreetLamp() {
    constexpr Color Iron = Color::Rgb(54, 58, 64);
    MeshBuilder b;
    b.Cylinder(0.12f, 0.08f, 4.4f, 6, Iron, Place({0, 2.2f, 0}));
    b.Box({0.08f, 0.08f, 0.9f}, Iron, Place({0, 4.35f, 0.4f}));
    b.Frustum({0.3f, 0.3f}, {0.12f, 0.12f}, 0.22f, Iron, Place({0, 4.3f, 0.85f}));
    // The pale panel is coloured geometry only; no light is added here.
    b.Box({0.22f, 0.06f, 0.22f}, Color::Rgb(255, 236, 170), Place({0, 4.17f, 0.85f}));
    return Single("StreetLamp", b.Build());
}

}  // namespace prowl
