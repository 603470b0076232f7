// The primitive builder: closed, outward-wound shells of the expected size, under any placement.
#include <gtest/gtest.h>

#include <functional>

#include "MeshChecks.h"
#include "engine/render/Mesh.h"

namespace prowl {
namespace {

using testing::HasValidFaces;
using testing::IsClosedShell;
using testing::IsSolid;
using testing::SignedVolume;

/// Area of a regular n-gon of circumradius r.
double Ngon(int n, double r) { return 0.5 * n * r * r * std::sin(2 * Pi / n); }

// One row of the shape table: a builder call and the result it must give. The test multiplies
// tolerance by volume to get the allowed error, so volume must be positive, and a box of 24 m^3
// may be off by 0.0024. Rows that leave tolerance out get 1e-4.
struct SolidCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    double volume;  ///< expected enclosed volume, m^3
    size_t triangles;
    double tolerance = 1e-4;  ///< relative
};

class ClosedPrimitive : public ::testing::TestWithParam<SolidCase> {};

// The signed volume equals the enclosed volume only for a closed shell, so IsSolid is checked
// alongside it. The exact triangle count catches what volume can't, such as a face split too
// finely.
TEST_P(ClosedPrimitive, IsAWatertightOutwardShellOfItsVolume) {
    MeshBuilder b;
    GetParam().build(b);
    Mesh m = b.Build();
    EXPECT_TRUE(IsSolid(m));
    EXPECT_NEAR(SignedVolume(m), GetParam().volume, GetParam().volume * GetParam().tolerance);
    EXPECT_EQ(m.TriangleCount(), GetParam().triangles);
}

// The -1 scale on x makes this a reflection, which reverses the winding of every triangle it
// places. The builder has to swap the corner order back, or SignedVolume turns negative. The scale
// factors multiply to -1, so the size of the volume is unchanged and the mirrored rows expect the
// same figures as unmirrored ones.
const Mat4 Mirror = Mat4::TRS({1, 2, 3}, Quat::AngleAxis(30, {1, 1, 0}), {-1, 1, 1});
// Both end rings have zero radius, so the loft closes to a point at each end and needs no caps.
// With 4 sides that leaves 4 triangles below the middle ring and 4 above. The middle area is
// Ngon(4, 0.5) = 0.5 and each half is 1 high, so the volume is 2 * 0.5 / 3; shifting the middle
// ring sideways by 0.2 doesn't alter it.
const std::array<LoftRing, 3> Spindle{LoftRing{0, {}, {0, 0}}, LoftRing{1, {0.2f, 0}, {0.5f, 0.5f}},
                                      LoftRing{2, {}, {0, 0}}};

// Triangle counts follow from the faces. An n-sided cylinder has 2n side triangles and n - 2 in
// each cap, so 8 sides give 16 + 12 = 28. A cone has n sides and one cap: 6 + 4 = 10. The wedge's
// top shrinks to a line, leaving 2 for the base, 4 for the slopes and 2 for the ends. Each sphere
// subdivision splits a triangle in four, so level 2 has 20 * 16 = 320. PlacedBox doubles x, hence
// 48 rather than 24.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedPrimitive,
    ::testing::Values(
        SolidCase{"Box", [](MeshBuilder& b) { b.Box({2, 3, 4}, Color::White()); }, 24, 12},
        SolidCase{"PlacedBox", [](MeshBuilder& b) { b.Box({2, 3, 4}, Color::White(), Mat4::TRS({5, -1, 2}, Quat::AngleAxis(40, {0, 1, 1}), {2, 1, 1})); }, 48, 12},
        SolidCase{"MirroredBox", [](MeshBuilder& b) { b.Box({2, 3, 4}, Color::White(), Mirror); }, 24, 12},
        // A frustum's volume: h/3 (A1 + A2 + sqrt(A1 A2)) for similar ends.
        SolidCase{"Frustum", [](MeshBuilder& b) { b.Frustum({2, 2}, {1, 1}, 3, Color::White()); }, 7, 12},
        SolidCase{"Pyramid", [](MeshBuilder& b) { b.Frustum({2, 2}, {0, 0}, 3, Color::White()); }, 4, 6},
        SolidCase{"Wedge", [](MeshBuilder& b) { b.Frustum({2, 4}, {0, 4}, 3, Color::White()); }, 12, 8},
        SolidCase{"LeaningFrustum", [](MeshBuilder& b) { b.Frustum({2, 2}, {2, 2}, 1, Color::White(), {}, {1, 0.5f}); }, 4, 12},
        SolidCase{"Prism3", [](MeshBuilder& b) { b.Cylinder(1, 1, 2, 3, Color::White()); }, Ngon(3, 1) * 2, 8},
        SolidCase{"Cylinder8", [](MeshBuilder& b) { b.Cylinder(1, 1, 2, 8, Color::White()); }, Ngon(8, 1) * 2, 28},
        SolidCase{"SidesClampedTo3", [](MeshBuilder& b) { b.Cylinder(1, 1, 2, 1, Color::White()); }, Ngon(3, 1) * 2, 8},
        SolidCase{"Cone", [](MeshBuilder& b) { b.Cone(1, 3, 6, Color::White()); }, Ngon(6, 1), 10},
        SolidCase{"InvertedCone", [](MeshBuilder& b) { b.Cylinder(0, 1, 3, 6, Color::White()); }, Ngon(6, 1), 10},
        SolidCase{"MirroredCylinder", [](MeshBuilder& b) { b.Cylinder(1, 1, 2, 8, Color::White(), Mirror); }, Ngon(8, 1) * 2, 28},
        SolidCase{"PointedLoft", [](MeshBuilder& b) { b.Loft(Spindle, 4, Mat4::TRS({}, Quat::AngleAxis(90, {1, 0, 0}), {1, 1, 1})); },
                  2 * Ngon(4, 0.5) / 3, 8},
        SolidCase{"Icosahedron", [](MeshBuilder& b) { b.Sphere(1, 0, Color::White()); }, 2.53615, 20},
        // Inscribed in the sphere, so a little smaller than it.
        SolidCase{"Icosphere2", [](MeshBuilder& b) { b.Sphere(2, 2, Color::White(), Mirror); }, 8 * 4.0 / 3 * Pi * 0.97, 320, 0.03},
        SolidCase{"AppendedMirror",
                  [](MeshBuilder& b) {
                      // Here the mirror meets triangles that already exist, so Append itself has
                      // to reverse their order; the other mirrored rows pass the placement to the
                      // primitive.
                      MeshBuilder part;
                      part.Cylinder(1, 0.5f, 1, 5, Color::White());
                      b.Append(part.Build(), Mirror);
                  },
                  Ngon(5, 1) / 3 * (1 + 0.25 + 0.5), 16}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MeshBuilder, QuadIsOneOpenUpwardFace) {
    MeshBuilder b;
    b.Quad({2, 4}, Color::White(), Mat4::Translation({0, 1, 0}));
    Mesh m = b.Build();
    ASSERT_TRUE(HasValidFaces(m));
    EXPECT_EQ(m.TriangleCount(), 2u);
    for (const Vertex& v : m.vertices) {
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(v.position.y, 1);
    }
    // The diagonal is walked both ways by the two triangles, but the four outer edges have a face
    // on one side only.
    EXPECT_FALSE(IsClosedShell(m));
    Bounds bounds = m.ComputeBounds();
    EXPECT_EQ(bounds.min, Vec3(-1, 1, -2));
    EXPECT_EQ(bounds.max, Vec3(1, 1, 2));
}

TEST(MeshBuilder, FacesKeepTheirOwnVerticesAndColours) {
    MeshBuilder b;
    b.Box({1, 1, 1}, Color::Rgb(255, 0, 0)).Sphere(1, 0, Color::Rgb(0, 0, 255), Mat4::Translation({3, 0, 0}));
    Mesh m = b.Build();
    // Equal counts mean no vertex is shared between corners, which lets neighbouring faces differ
    // in normal and colour.
    ASSERT_EQ(m.vertices.size(), m.indices.size());
    // The box was added first, and its 12 triangles take the first 36 indices; the sphere has the
    // rest.
    for (size_t i = 0; i < 36; ++i) EXPECT_EQ(m.vertices[m.indices[i]].color, Color::Rgb(255, 0, 0));
    for (size_t i = 36; i < m.indices.size(); ++i) EXPECT_EQ(m.vertices[m.indices[i]].color, Color::Rgb(0, 0, 255));
    // The first Build emptied the builder, so a second one yields a mesh without vertices.
    EXPECT_TRUE(b.Build().vertices.empty()) << "Build hands the mesh over";
}

TEST(MeshBuilder, ZeroAreaFacesAreLeftOut) {
    MeshBuilder b;
    // The three points lie on one line, so the face has no area and no normal could be derived
    // from it.
    b.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, Color::White());
    // With zero height the four sides collapse. Top and bottom remain with two triangles each,
    // which makes the 4 expected below, the triangle above adding none.
    b.Box({1, 0, 1}, Color::White());
    EXPECT_EQ(b.TriangleCount(), 4u) << "a flat box keeps its top and bottom only";
}

TEST(MeshBuilder, AppendTurnsNormalsAndKeepsSharedIndices) {
    Mesh smooth;
    smooth.vertices = {{{0, 0, 0}, {0, 0, 1}, {}, {}}, {{1, 0, 0}, {0, 0, 1}, {}, {}}, {{0, 1, 0}, {0, 0, 1}, {}, {}},
                       {{1, 1, 0}, {0, 0, 1}, {}, {}}};
    smooth.indices = {0, 1, 2, 2, 1, 3};
    MeshBuilder b;
    // The turn carries +Z onto +X, so the normals must end up along +X. The scale of 3 lies along
    // the normals' original axis and must not lengthen them, which HasValidFaces checks. Corner
    // (1, 1, 0) turns to (0, 1, -1) and moves to z = 4.
    b.Append(smooth, Mat4::TRS({0, 0, 5}, Quat::AngleAxis(90, Vec3::Up()), {1, 1, 3}));
    Mesh m = b.Peek();
    ASSERT_TRUE(HasValidFaces(m));
    // The two triangles share an edge, so 4 vertices for 6 indices shows that Append didn't split
    // them.
    EXPECT_EQ(m.vertices.size(), 4u);
    EXPECT_NEAR(m.vertices[0].normal.x, 1, 1e-5f);
    EXPECT_NEAR(m.vertices[3].position.z, 4, 1e-5f);
}

TEST(Bounds, EmptyUntilAPointIsAdded) {
    Mesh empty;
    EXPECT_TRUE(empty.ComputeBounds().IsEmpty());
    Bounds b;
    b.Encapsulate(Vec3{1, 2, 3});
    // Merging an empty box must change nothing; the zero size checked below would otherwise be
    // lost. A single point has no size, yet it doesn't count as empty.
    b.Encapsulate(Bounds{});
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.Size(), Vec3(0, 0, 0));
    b.Encapsulate(Vec3{-1, 0, 5});
    EXPECT_EQ(b.Center(), Vec3(0, 1, 4));
}

}  // namespace
}  // namespace prowl
