// Material: how a mesh's surface is shaded (colour, optional texture, lit or flat, transparency).
#pragma once

#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace prowl {

enum class Shading {
    Lit,    ///< sun, ambient light, point lights, shadows and fog
    Unlit,  ///< the colour as it is (fog still applies): glowing things, markers
};

/// A plain value shared by copy. Draws of one mesh with equal materials are batched into
/// one instanced draw, so scenes should reuse the same material values for their props.
struct Material {
    /// Multiplies the vertex colours; alpha counts only for transparent materials.
    Color color = Color::White();
    /// Optional picture sampled with the mesh's uvs and multiplied in; null for none.
    SpriteHandle texture;
    Shading shading = Shading::Lit;
    /// Blended over the opaque scene after it, farthest first; casts no shadow.
    bool transparent = false;

    bool operator==(const Material&) const = default;
};

}  // namespace prowl
