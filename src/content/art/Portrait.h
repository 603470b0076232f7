// Portraits: a model drawn into a small picture in software, for buttons and cards.
#pragma once

#include <cstdint>
#include <vector>

#include "content/art/ModelNode.h"

namespace prowl {

/// Where the portrait is taken from: turned `yaw` degrees about the model's up from its
/// right side (0 shows the right flank with the head to the right), looking `pitch`
/// degrees down.
struct PortraitView {
    float yaw = 25;
    float pitch = 12;
    float margin = 0.06f;            ///< free border, as a fraction of the picture
    Vec3 light{-0.4f, 0.8f, -0.45f};  ///< toward the light, in the picture's space (x right, y up, z into it)
    float ambient = 0.45f;
};

/// RGBA8 pixels, `width` × `height`, top row first: the model in its rest pose, faces lit
/// flat as the game lights them, fitted into the picture and smoothed at its edges, on a
/// transparent background. Sizes are clamped to 1..512. Deterministic; thread-safe.
std::vector<uint8_t> RenderPortrait(const ModelNode& model, int width, int height, const PortraitView& view = {});

}  // namespace prowl
