// The predator's ten skins: colours and a pattern generated over its model.
#pragma once

#include <span>
#include <string_view>

#include "content/art/ModelNode.h"

namespace prowl {

enum class SkinPattern {
    Solid,     ///< base colour only
    Spots,     ///< small solid spots of the secondary colour
    Rosettes,  ///< rings of the secondary colour around darkened base
    Stripes,   ///< bands across the body and legs
    TwoTone,   ///< secondary colour over the back, base on the flanks
    Points,    ///< secondary colour on the face, lower legs and tail
    Patches,   ///< large blotches of base, secondary and belly colour
};

struct Skin {
    std::string_view name;
    SkinPattern pattern = SkinPattern::Solid;
    Color base;       ///< the main fur
    Color secondary;  ///< the markings
    Color belly;      ///< the underside, chin and chest
    float scale = 0.15f;  ///< size of one marking, metres
};

inline constexpr int SkinCount = 10;
/// The index of the look BuildAnimal(AnimalKind::Predator) has: the shop's free third skin.
inline constexpr int ModelSkin = 2;

/// The ten skins, in shop order.
std::span<const Skin> PredatorSkins();

/// A copy of the predator whose fur is recoloured for `skin`; eyes, nose and claws keep
/// their colours. The pattern is laid by each face's position in the model, so it runs
/// on across parts. Takes the model as BuildAnimal(AnimalKind::Predator) makes it.
ModelNode ApplySkin(const ModelNode& predator, const Skin& skin);
/// The same for any model: the faces of `original`'s base and belly colours are recoloured.
ModelNode ApplySkin(const ModelNode& model, const Skin& skin, const Skin& original);

}  // namespace prowl
