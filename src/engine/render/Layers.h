// Render layers: which objects a camera draws (a preview camera sees only its model).
#pragma once

#include <cstdint>

namespace prowl {

/// A mask of the 32 layers a camera draws, one bit per layer.
using LayerMask = uint32_t;

namespace Layers {
constexpr int Default = 0;  ///< every object starts here
/// The first of the layers set aside for previews drawn into textures (8..15): a preview
/// puts its model on one of them and its camera draws only that one.
constexpr int FirstPreview = 8;
constexpr LayerMask Everything = ~LayerMask{0};
constexpr LayerMask Only(int layer) { return LayerMask{1} << layer; }
constexpr LayerMask AllBut(LayerMask excluded) { return Everything & ~excluded; }
/// Every preview layer: main cameras leave these out so a preview's model never shows in the world.
constexpr LayerMask Previews = LayerMask{0xFF} << FirstPreview;
constexpr bool Contains(LayerMask mask, int layer) { return (mask >> layer) & 1u; }
}  // namespace Layers

}  // namespace prowl
