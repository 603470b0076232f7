// Part lookup by path, traversal and flattening of procedural models.
#include "content/art/ModelNode.h"

namespace prowl {
namespace {

// Walks a tree of named parts depth first, multiplying local matrices and joining names with
// slashes on the way down, so a visitor gets each part with its placement in the starting node's
// space. Visit starts from an empty path and an identity matrix, which leaves the starting node's
// own placement out. FlattenModel merges meshes through that walk, while Find goes the other way
// and resolves such a path back to a part.
void VisitNode(const ModelNode& node, const std::string& path, const Mat4& toRoot,
               const std::function<void(const ModelNode&, const std::string&, const Mat4&)>& visit) {
    visit(node, path, toRoot);
    for (const ModelNode& child : node.children) {
        std::string childPath = path.empty() ? child.name : path + "/" + child.name;
        VisitNode(child, childPath, toRoot * child.LocalMatrix(), visit);
    }
}

}  // namespace

const ModelNode* ModelNode::Find(std::string_view path) const {
    const ModelNode* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        // Without a slash, find gives npos and substr takes the whole rest. "Body/Head" yields
        // "Body", then "Head"; "Body/" stops at Body, because nothing is left after the slash.
        // Among siblings with equal names the first one wins.
        std::string_view part = path.substr(0, slash);
        const ModelNode* next = nullptr;
        for (const ModelNode& child : node->children)
            if (child.name == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

ModelNode* ModelNode::Find(std::string_view path) {
    return const_cast<ModelNode*>(static_cast<const ModelNode*>(this)->Find(path));
}

ModelNode& ModelNode::AddChild(std::string childName, Vec3 childPosition, std::shared_ptr<const Mesh> childMesh,
                               Quat childRotation) {
    ModelNode child;
    child.name = std::move(childName);
    child.position = childPosition;
    child.rotation = childRotation;
    child.mesh = std::move(childMesh);
    children.push_back(std::move(child));
    return children.back();
}

// A mesh shared by several parts counts once for each part that uses it.
size_t ModelNode::TriangleCount() const {
    size_t count = mesh ? mesh->TriangleCount() : 0;
    for (const ModelNode& child : children) count += child.TriangleCount();
    return count;
}

void ModelNode::Visit(
    const std::function<void(const ModelNode&, const std::string& path, const Mat4& toRoot)>& visit) const {
    VisitNode(*this, std::string{}, Mat4{}, visit);
}

Mesh FlattenModel(const ModelNode& root) {
    MeshBuilder builder;
    root.Visit([&](const ModelNode& node, const std::string&, const Mat4& toRoot) {
        if (node.mesh) builder.Append(*node.mesh, toRoot);
    });
    return builder.Build();
}

}  // namespace prowl
