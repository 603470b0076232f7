// A procedural model: a hierarchy of named parts, each with its own placement and mesh.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// One part of a model. Animation tracks name parts by their path from the model's root
/// ("Body/Head"); placements are relative to the parent, in metres. Parts may share a
/// mesh; meshes are immutable once in a model, so a model may be handed between threads.
struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    std::shared_ptr<const Mesh> mesh;
    std::vector<ModelNode> children;

    /// The descendant at `path` ("Body/Head"); this node for an empty path; null when a
    /// name on the way is missing.
    const ModelNode* Find(std::string_view path) const;
    ModelNode* Find(std::string_view path);
    /// Adds a child and returns it (valid until the next child is added here).
    ModelNode& AddChild(std::string childName, Vec3 childPosition, std::shared_ptr<const Mesh> childMesh = nullptr,
                        Quat childRotation = {});
    Mat4 LocalMatrix() const { return Mat4::TRS(position, rotation, scale); }
    /// Triangles of this node and every descendant.
    size_t TriangleCount() const;

    /// Calls `visit` for this node and every descendant, parents first, with the node's
    /// path ("" for this node) and its placement relative to this node.
    void Visit(const std::function<void(const ModelNode&, const std::string& path, const Mat4& toRoot)>& visit) const;
};

/// Every mesh of the model merged into one, placed in the root's space (the root's own
/// placement is not applied). Meant for static props, previews and checks.
Mesh FlattenModel(const ModelNode& root);

/// Wraps a finished mesh for sharing between parts.
inline std::shared_ptr<const Mesh> Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace prowl
