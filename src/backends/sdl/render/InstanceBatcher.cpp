// Grouping of draws into instanced batches.
#include "backends/sdl/render/InstanceBatcher.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace prowl {

// Collects draws, sorts them so that equal mesh and material pairs sit side by side, then cuts the
// sorted run into batches. Clear, Add and Build run in that order, and the batches index the
// reordered matrices that Build produces.
bool MaterialLess(const Material& a, const Material& b) {
    auto key = [](const Material& m) {
        return std::tuple(m.transparent, m.shading, m.color.r, m.color.g, m.color.b, m.color.a);
    };
    if (key(a) != key(b)) return key(a) < key(b);
    return std::less<const Sprite*>()(a.texture.get(), b.texture.get());
}

void InstanceBatcher::Clear() {
    items_.clear();
    placements_.clear();
    sorted_.clear();
    batches_.clear();
}

void InstanceBatcher::Add(const Mesh* mesh, const Material* material, const Mat4& placement) {
    items_.push_back({mesh, material, static_cast<uint32_t>(placements_.size())});
    placements_.push_back(placement);
}

void InstanceBatcher::Build() {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        if (a.material != b.material) {
            if (MaterialLess(*a.material, *b.material)) return true;
            if (MaterialLess(*b.material, *a.material)) return false;
        }
        // std::sort is not stable, so the index of arrival breaks ties and keeps placements in the
        // order added.
        return a.index < b.index;
    });
    sorted_.clear();
    batches_.clear();
    for (const Item& item : items_) {
        // Draws added as A, B, A sort to A, A, B and give batches with first 0, count 2 and first
        // 2, count 1.
        if (batches_.empty() || batches_.back().mesh != item.mesh || !(*batches_.back().material == *item.material))
            batches_.push_back({item.mesh, item.material, static_cast<uint32_t>(sorted_.size()), 0});
        sorted_.push_back(placements_[item.index]);
        ++batches_.back().count;
    }
}

}  // namespace prowl
