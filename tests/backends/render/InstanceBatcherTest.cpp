// Batching of a frame's draws by mesh and material, and the mesh preparation uploads make.
#include <gtest/gtest.h>

#include <set>

#include "backends/sdl/render/Frustum.h"
#include "backends/sdl/render/InstanceBatcher.h"
#include "backends/sdl/render/MeshPreparation.h"
#include "engine/render/Camera.h"

namespace prowl::test {
namespace {

// Checks how a frame's draws are grouped, which bounds the frustum accepts, and how a mesh is
// rewritten before upload. Placements go in through Add, and Build then yields batches, each
// naming a run of the shared matrix array by first and count. PrepareMesh merges equal vertices,
// renumbers the indices and may divide them into chunks with their own bounds. The tests follow
// indices and runs back to the input, so they depend on neither batch order nor vertex numbering.
Mat4 At(float x) { return Mat4::Translation({x, 0, 0}); }

Material Paint(Color c) {
    Material m;
    m.color = c;
    return m;
}

TEST(InstanceBatcher, GroupsPlacementsByMeshAndMaterialValue) {
    // Both meshes are empty and still end up in separate batches: a mesh counts by its address, a
    // material by its value.
    Mesh tree, rock;
    Material green = Paint(Color::Rgb(40, 160, 40)), sameGreen = Paint(Color::Rgb(40, 160, 40));
    Material grey = Paint(Color::Rgb(128, 128, 128));
    Material unlit = green;
    unlit.shading = Shading::Unlit;
    InstanceBatcher b;
    b.Add(&tree, &green, At(1));
    b.Add(&rock, &grey, At(2));
    b.Add(&tree, &sameGreen, At(3));  // another renderer's copy of the same material
    b.Add(&tree, &grey, At(4));
    b.Add(&tree, &green, At(5));
    b.Add(&tree, &unlit, At(6));
    b.Build();

    // The four are tree in green (1, 3, 5), rock in grey (2), tree in grey (4) and tree in unlit
    // green (6).
    ASSERT_EQ(b.Batches().size(), 4u);
    EXPECT_EQ(b.InstanceCount(), 6u);
    std::set<std::pair<const Mesh*, float>> seen;  // each batch's first placement
    for (const Batch& batch : b.Batches()) {
        std::vector<float> xs;
        for (uint32_t i = 0; i < batch.count; ++i) {
            const Mat4& m = b.Matrices()[batch.first + i];
            // Row 0, column 3 holds the x translation that At was given, which identifies the
            // placement.
            xs.push_back(m(0, 3));
        }
        seen.insert({batch.mesh, xs.front()});
        if (batch.mesh == &tree && *batch.material == green) {
            EXPECT_EQ(xs, (std::vector<float>{1, 3, 5}));
        } else if (batch.mesh == &tree && *batch.material == grey) {
            EXPECT_EQ(xs, (std::vector<float>{4}));
        } else if (batch.mesh == &rock) {
            EXPECT_EQ(xs, (std::vector<float>{2}));
        } else {
            EXPECT_EQ(*batch.material, unlit);
            EXPECT_EQ(xs, (std::vector<float>{6}));
        }
    }
    // Four distinct pairs mean that no group above was met twice while another was missing.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(InstanceBatcher, ThousandsOfPropsOfAFewKindsMakeAFewBatches) {
    // Sized once and never grown, since a reallocation would move the meshes away from the
    // addresses the batcher was given.
    std::vector<Mesh> meshes(15);
    Material bark = Paint(Color::Rgb(100, 70, 50));
    InstanceBatcher b;
    for (int i = 0; i < 2000; ++i) b.Add(&meshes[static_cast<size_t>(i % 15)], &bark, At(static_cast<float>(i)));
    b.Build();
    EXPECT_EQ(b.Batches().size(), 15u);
    uint32_t total = 0;
    for (const Batch& batch : b.Batches()) total += batch.count;
    EXPECT_EQ(total, 2000u);
    b.Clear();
    b.Build();
    // Clear drops the placements too, so building again without new ones gives no batches.
    EXPECT_TRUE(b.Batches().empty());
}

TEST(Frustum, SeesWhatIsInFrontWithinReachOnly) {
    Mat4 vp = Mat4::Perspective(60, 16.0f / 9, 0.3f, 100) * Camera::ViewFrom({0, 0, 0}, Quat{});
    Frustum f = Frustum::FromMatrix(vp);
    EXPECT_TRUE(f.Intersects({{0, 0, 10}, 1}));
    EXPECT_FALSE(f.Intersects({{0, 0, -10}, 1}));
    EXPECT_FALSE(f.Intersects({{0, 0, 150}, 1}));
    // At depth 10 the view reaches at most about 10.3 to either side, so radius 1 around x 40
    // stays outside. Radius 35 reaches back to x 5 and comes into view.
    EXPECT_FALSE(f.Intersects({{40, 0, 10}, 1}));
    EXPECT_TRUE(f.Intersects({{40, 0, 10}, 35}));
}

TEST(PrepareMesh, MergesCornersOfFacesOfOneColour) {
    Mesh box = MeshBuilder().Box({1, 1, 1}, Color::White()).Build();
    // Six faces of two triangles with three corners each: nothing is shared before preparation.
    ASSERT_EQ(box.vertices.size(), 36u);
    PreparedMesh plain = PrepareMesh(box, false);
    EXPECT_EQ(plain.vertices.size(), 8u);  // one per corner: normals and uvs are not kept
    ASSERT_EQ(plain.indices.size(), box.indices.size());
    // Merging renumbers the vertices, so the two meshes are compared through their indices: each
    // triangle corner must keep its place in the order, its position and its colour.
    for (size_t i = 0; i < plain.indices.size(); ++i) {
        EXPECT_EQ(plain.vertices[plain.indices[i]].position, box.vertices[box.indices[i]].position);
        EXPECT_EQ(plain.vertices[plain.indices[i]].color, box.vertices[box.indices[i]].color);
    }
    EXPECT_TRUE(plain.chunks.empty());

    // With uvs each face keeps its own corners (-0 and 0 count as one value).
    std::set<std::vector<float>> distinct;
    for (const Vertex& v : box.vertices) distinct.insert({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y});
    EXPECT_EQ(PrepareMesh(box, true).vertices.size(), distinct.size());

    Mesh twoTone = MeshBuilder().Box({1, 1, 1}, Color::White()).Box({1, 1, 1}, Color::Black()).Build();
    // The boxes coincide, but colour is part of what makes vertices equal, so the 8 corners stay
    // double.
    EXPECT_EQ(PrepareMesh(twoTone, false).vertices.size(), 16u);
}

TEST(PrepareMesh, SplitsLargeMeshesIntoChunksThatHoldEveryTriangleOnce) {
    MeshBuilder builder;
    for (int z = 0; z < 40; ++z)
        for (int x = 0; x < 40; ++x)
            builder.Quad({1, 1}, Color::Rgb(x * 6, z * 6, 90), Mat4::Translation({x + 0.5f, 0, z + 0.5f}));
    Mesh ground = builder.Build();  // 3,200 triangles
    PreparedMesh p = PrepareMesh(ground, false, 200);
    ASSERT_GT(p.chunks.size(), 4u);
    int32_t next = 0;
    for (const MeshChunk& c : p.chunks) {
        // Each chunk must start where the last one ended, so no index is skipped or held twice.
        // The sum after the loop shows that none is left over.
        EXPECT_EQ(c.first, next);
        next += c.count;
        for (int32_t i = c.first; i < c.first + c.count; ++i)
            EXPECT_LE(Distance(p.vertices[p.indices[static_cast<size_t>(i)]].position, c.bounds.centre), c.bounds.radius + 1e-4f);
        // The whole ground is 40 by 40, a radius of about 28, so chunks this small must each
        // gather neighbouring triangles.
        EXPECT_LT(c.bounds.radius, 15.0f);
    }
    EXPECT_EQ(static_cast<size_t>(next), ground.indices.size());
}

}  // namespace
}  // namespace prowl::test
