// Shape checks for generated meshes: valid faces, closed consistently wound shells, volume.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "content/art/ModelNode.h"
#include "engine/render/Mesh.h"

namespace prowl::testing {

/// Indices in range and whole triangles; unit normals that agree with each face's winding.
inline ::testing::AssertionResult HasValidFaces(const Mesh& mesh) {
    if (mesh.indices.size() % 3 != 0) return ::testing::AssertionFailure() << "index count not a multiple of 3";
    if (mesh.indices.empty()) return ::testing::AssertionFailure() << "no triangles";
    for (uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size()) return ::testing::AssertionFailure() << "index " << i << " out of range";
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vertex& a = mesh.vertices[mesh.indices[t * 3]];
        const Vertex& b = mesh.vertices[mesh.indices[t * 3 + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t * 3 + 2]];
        Vec3 face = Cross(b.position - a.position, c.position - a.position);
        if (face.LengthSquared() <= 0) return ::testing::AssertionFailure() << "triangle " << t << " has no area";
        for (const Vertex* v : {&a, &b, &c}) {
            if (std::fabs(v->normal.Length() - 1) > 1e-3f)
                return ::testing::AssertionFailure() << "triangle " << t << " normal length " << v->normal.Length();
            if (Dot(v->normal, face.Normalized()) < 0.99f)
                return ::testing::AssertionFailure() << "triangle " << t << " normal disagrees with its winding";
        }
    }
    return ::testing::AssertionSuccess();
}

/// Every edge, with corners merged by exact position, is used once in each direction: the
/// mesh is a set of closed shells whose faces all wind the same way.
inline ::testing::AssertionResult IsClosedShell(const Mesh& mesh) {
    std::map<std::array<uint32_t, 3>, uint32_t> ids;
    auto id = [&](uint32_t index) {
        Vec3 p = mesh.vertices[index].position + Vec3{};  // folds -0 into +0
        std::array<uint32_t, 3> key;
        std::memcpy(key.data(), &p, sizeof(key));
        return ids.try_emplace(key, static_cast<uint32_t>(ids.size())).first->second;
    };
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t c[3] = {id(mesh.indices[i]), id(mesh.indices[i + 1]), id(mesh.indices[i + 2])};
        for (int k = 0; k < 3; ++k) ++directed[{c[k], c[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : directed) {
        if (count != 1)
            return ::testing::AssertionFailure() << "an edge is walked " << count << " times the same way";
        auto back = directed.find({edge.second, edge.first});
        if (back == directed.end()) return ::testing::AssertionFailure() << "an edge has no face on one side";
    }
    return ::testing::AssertionSuccess();
}

/// Enclosed volume by the divergence theorem; positive when faces wind outward.
inline double SignedVolume(const Mesh& mesh) {
    double v = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        v += Dot(a, Cross(b, c)) / 6.0;
    }
    return v;
}

/// A closed, outward-wound, valid mesh.
inline ::testing::AssertionResult IsSolid(const Mesh& mesh) {
    if (auto r = HasValidFaces(mesh); !r) return r;
    if (auto r = IsClosedShell(mesh); !r) return r;
    if (double v = SignedVolume(mesh); v <= 0) return ::testing::AssertionFailure() << "volume " << v << " is not positive";
    return ::testing::AssertionSuccess();
}

/// Every mesh of a model is solid; failures name the part.
inline ::testing::AssertionResult PartsAreSolid(const ModelNode& model) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    model.Visit([&](const ModelNode& node, const std::string& path, const Mat4&) {
        if (!result || !node.mesh) return;
        if (auto r = IsSolid(*node.mesh); !r) result = ::testing::AssertionFailure() << "part '" << path << "': " << r.message();
    });
    return result;
}

}  // namespace prowl::testing
