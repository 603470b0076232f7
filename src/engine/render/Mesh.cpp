// Mesh bounds and the flat-shaded primitive builder.
#include "engine/render/Mesh.h"

#include <array>
#include <map>
#include <utility>

namespace prowl {
namespace {

// Computes mesh bounds and normals and builds primitives as triangle lists. Each shape works out
// its corners in its own space and hands them to a Placer, which applies the transform and
// corrects the winding before MeshBuilder::Triangle stores three fresh vertices with the face's
// normal. Append instead copies a finished mesh with its own normals and shared vertices.
// Everything gathers in mesh_ until Build hands it over. Faces wind counter-clockwise from outside
// throughout, since the normals are derived from that order.
Vec3 Column(const Mat4& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

// The sign tells whether the placement mirrors: a scale of (-1, 1, 1) gives -1.
float Determinant3(const Mat4& m) { return Dot(Column(m, 0), Cross(Column(m, 1), Column(m, 2))); }

/// Turns normals the way `m` turns surfaces: the inverse transpose of its 3x3 part, which
/// is the cofactor matrix up to the determinant's size and sign.
Vec3 TransformNormal(const Mat4& m, Vec3 n, float determinantSign) {
    // Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0) before normalizing,
    // leaning away from the stretched axis as the surface does. Multiplying by the plain matrix
    // would lean it the wrong way. The sign undoes the flip that cofactors pick up under
    // mirroring.
    Vec3 c0 = Column(m, 0), c1 = Column(m, 1), c2 = Column(m, 2);
    Vec3 r = Cross(c1, c2) * n.x + Cross(c2, c0) * n.y + Cross(c0, c1) * n.z;
    return (r * determinantSign).Normalized();
}

Mat4 RotationX(float degrees) { return Mat4::TRS({}, Quat::AngleAxis(degrees, Vec3::Right()), Vec3::One()); }

/// Writes one primitive's faces through its placement, reversing the corner order under a
/// mirroring placement so faces still wind counter-clockwise from outside.
class Placer {
public:
    Placer(MeshBuilder& builder, const Mat4& transform)
        : builder_(builder), transform_(transform), mirrored_(Determinant3(transform) < 0) {}

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
        Vec3 pa = transform_.TransformPoint(a), pb = transform_.TransformPoint(b), pc = transform_.TransformPoint(c);
        // The uvs are swapped along with their corners, so the picture stays attached to the same
        // points.
        if (mirrored_) {
            std::swap(pb, pc);
            std::swap(uvB, uvC);
        }
        builder_.Triangle(pa, pb, pc, color, uvA, uvB, uvC);
    }
    /// Corners counter-clockwise from outside.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
        Triangle(a, b, c, color, {0, 0}, {1, 0}, {1, 1});
        Triangle(a, c, d, color, {0, 0}, {1, 1}, {0, 1});
    }

private:
    MeshBuilder& builder_;
    // Held by reference, so a Placer must not outlive the matrix it was given.
    const Mat4& transform_;
    bool mirrored_;
};

using Face = std::array<uint32_t, 3>;

/// The regular icosahedron, faces counter-clockwise from outside.
void Icosahedron(std::vector<Vec3>& points, std::vector<Face>& faces) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
              {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    // Unit length is what Subdivide and SphereUv expect of the points.
    for (Vec3& p : points) p = p.Normalized();
    faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
             {3, 8, 9},  {4, 9, 5},  {2, 4, 11},  {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
}

/// Splits every face in four, pushing the new corners onto the unit sphere. Shared edges
/// get one midpoint, so the shell stays watertight.
void Subdivide(std::vector<Vec3>& points, std::vector<Face>& faces) {
    // Keyed by the smaller index first, because two neighbouring faces walk their shared edge in
    // opposite directions.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
    auto midpoint = [&](uint32_t a, uint32_t b) {
        auto key = std::minmax(a, b);
        // The size before the push is the index the new point will take, so the push must follow
        // directly when the key was added.
        auto [it, added] = midpoints.try_emplace({key.first, key.second}, static_cast<uint32_t>(points.size()));
        if (added) points.push_back(((points[a] + points[b]) * 0.5f).Normalized());
        return it->second;
    };
    std::vector<Face> finer;
    finer.reserve(faces.size() * 4);
    for (const Face& f : faces) {
        uint32_t ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
        // Three corner triangles and the middle one, each wound like the parent.
        finer.push_back({f[0], ab, ca});
        finer.push_back({f[1], bc, ab});
        finer.push_back({f[2], ca, bc});
        finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
}

// Longitude becomes u and latitude v, for points on the unit sphere: (1, 0, 0) gives (0.5, 0.5)
// and straight up gives v = 1. The clamp keeps rounding just past 1 from making asin return NaN.
Vec2 SphereUv(Vec3 p) {
    return {0.5f + std::atan2(p.z, p.x) / (2 * Pi), 0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / Pi};
}

}  // namespace

void Bounds::Encapsulate(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::Encapsulate(const Bounds& b) {
    // An empty box holds no points, so its corners must not widen this one.
    if (b.IsEmpty()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}

Bounds Mesh::ComputeBounds() const {
    Bounds b;
    for (const Vertex& v : vertices) b.Encapsulate(v.position);
    return b;
}

// A vertex shared by several triangles keeps the normal of the last one, so the result is truly
// flat only where triangles have their own vertices, as MeshBuilder::Triangle makes them. One or
// two leftover indices are ignored.
void Mesh::RecalculateFlatNormals() {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        Vec3 n = Cross(b.position - a.position, c.position - a.position).Normalized();
        a.normal = b.normal = c.normal = n;
    }
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    // The cross product points outward for counter-clockwise corners, and its length is twice the
    // triangle's area.
    Vec3 n = Cross(b - a, c - a);
    // Zero-area faces come from pointed or flattened primitives; they draw nothing and
    // have no normal.
    if (n.LengthSquared() <= 1e-24f) return *this;
    n = n.Normalized();
    // Vertices are not shared between faces; sharing would force one normal on faces that meet at
    // an edge.
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back({a, n, color, uvA});
    mesh_.vertices.push_back({b, n, color, uvB});
    mesh_.vertices.push_back({c, n, color, uvC});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, Color color, const Mat4& transform) {
    // The frustum's Vec2 sizes hold x and z, so their y is a depth, not a height.
    return Frustum({size.x, size.z}, {size.x, size.z}, size.y, color, transform);
}

MeshBuilder& MeshBuilder::Frustum(Vec2 bottom, Vec2 top, float height, Color color, const Mat4& transform,
                                  Vec2 topOffset) {
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    float bx = bottom.x * 0.5f, bz = bottom.y * 0.5f, tx = top.x * 0.5f, tz = top.y * 0.5f;
    float ox = topOffset.x, oz = topOffset.y;
    // Corners named by the signs of x and z: b01 is bottom, -x, +z.
    Vec3 b00{-bx, y0, -bz}, b10{bx, y0, -bz}, b11{bx, y0, bz}, b01{-bx, y0, bz};
    Vec3 t00{ox - tx, y1, oz - tz}, t10{ox + tx, y1, oz - tz}, t11{ox + tx, y1, oz + tz}, t01{ox - tx, y1, oz + tz};
    Placer p(*this, transform);
    // Each face's corner order makes the cross product point outward: the bottom goes along x and
    // then z, which gives -y, and the top takes the reverse.
    p.Quad(b00, b10, b11, b01, color);
    p.Quad(t00, t01, t11, t10, color);
    p.Quad(b01, b11, t11, t01, color);
    p.Quad(b10, b00, t00, t10, color);
    p.Quad(b11, b10, t10, t11, color);
    p.Quad(b00, b01, t01, t00, color);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color,
                                   const Mat4& transform) {
    // A loft runs along z; a quarter turn about x stands it on y.
    const std::array<LoftRing, 2> rings{LoftRing{-height * 0.5f, {}, {bottomRadius, bottomRadius}, color},
                                        LoftRing{height * 0.5f, {}, {topRadius, topRadius}, color}};
    // The turn applies before the caller's transform and takes +z to +y, which puts the ring
    // holding topRadius on top.
    return Loft(rings, sides, transform * RotationX(-90));
}

MeshBuilder& MeshBuilder::Loft(std::span<const LoftRing> rings, int sides, const Mat4& transform) {
    if (rings.size() < 2) return *this;
    sides = std::max(sides, 3);
    // The modulo makes the last corner exactly the first, so the shell closes without a gap, while
    // u still runs on to 1. Four sides put corners at -45, 45, 135 and 225 degrees.
    auto corner = [&](size_t ring, int k) {
        const LoftRing& r = rings[ring];
        // Half a side's turn below the x axis, so an even count has flat faces on top and below.
        float a = 2 * Pi * (static_cast<float>(k % sides) + 0.5f) / static_cast<float>(sides) - Pi * 0.5f;
        return Vec3{r.centre.x + r.radius.x * std::cos(a), r.centre.y + r.radius.y * std::sin(a), r.z};
    };
    Placer p(*this, transform);
    // At least 1, thanks to the ring check above. v is spaced by ring number, not by distance
    // along z.
    float last = static_cast<float>(rings.size() - 1);
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        float v0 = static_cast<float>(i) / last, v1 = static_cast<float>(i + 1) / last;
        for (int k = 0; k < sides; ++k) {
            float u0 = static_cast<float>(k) / static_cast<float>(sides);
            float u1 = static_cast<float>(k + 1) / static_cast<float>(sides);
            Vec3 a = corner(i, k), b = corner(i, k + 1), c = corner(i + 1, k + 1), d = corner(i + 1, k);
            // A band takes the colour of its first ring, so the last ring's colour shows only on
            // the end cap.
            p.Triangle(a, b, c, rings[i].color, {u0, v0}, {u1, v0}, {u1, v1});
            p.Triangle(a, c, d, rings[i].color, {u0, v0}, {u1, v1}, {u0, v1});
        }
    }
    // Caps: fans whose winding faces -z at the first ring and +z at the last.
    size_t end = rings.size() - 1;
    // A fan of sides - 2 triangles, 4 for a hexagon. A ring of zero radius needs no special case,
    // since MeshBuilder::Triangle drops its empty faces.
    for (int k = 1; k + 1 < sides; ++k) {
        p.Triangle(corner(0, 0), corner(0, k + 1), corner(0, k), rings[0].color, {}, {}, {});
        p.Triangle(corner(end, 0), corner(end, k), corner(end, k + 1), rings[end].color, {}, {}, {});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int subdivisions, Color color, const Mat4& transform) {
    std::vector<Vec3> points;
    std::vector<Face> faces;
    Icosahedron(points, faces);
    // Each pass multiplies the faces by four, from 20 up to 1280 at the limit of 3.
    for (int i = 0; i < std::clamp(subdivisions, 0, 3); ++i) Subdivide(points, faces);
    Placer p(*this, transform);
    for (const Face& f : faces) {
        Vec3 a = points[f[0]], b = points[f[1]], c = points[f[2]];
        // The uvs come from the unit points, before the radius is applied.
        p.Triangle(a * radius, b * radius, c * radius, color, SphereUv(a), SphereUv(b), SphereUv(c));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Color color, const Mat4& transform) {
    float x = size.x * 0.5f, z = size.y * 0.5f;
    // This order makes the quad face +y; it has no back face.
    Placer(*this, transform).Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, color);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Mat4& transform) {
    float det = Determinant3(transform);
    float sign = det < 0 ? -1.0f : 1.0f;
    // Taken before copying, so appended indices shift past the existing vertices: with 6 already
    // there, index 2 becomes 8.
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.reserve(mesh_.vertices.size() + mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        mesh_.vertices.push_back(
            {transform.TransformPoint(v.position), TransformNormal(transform, v.normal, sign), v.color, v.uv});
    mesh_.indices.reserve(mesh_.indices.size() + mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A mirroring transform turns the faces inside out; swapping two corners turns them back,
        // matching the sign given to the normals.
        if (det < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
    }
    return *this;
}

Mesh MeshBuilder::Build() {
    Mesh out = std::move(mesh_);
    // A moved-from mesh has no promised contents, so a fresh one is put in its place and the
    // builder can start again empty.
    mesh_ = Mesh{};
    return out;
}

}  // namespace prowl
