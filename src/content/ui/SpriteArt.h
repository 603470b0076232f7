// SpriteArt: sprite pictures drawn in code (rounded panels, bars, discs, icons), painted into pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace prowl {

/// White shapes on transparent pixels (top row first), so an image's colour tints them.
/// `border` is the nine-slice corner size in pixels for stretchable kinds, else 0.
struct GeneratedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    int border = 0;
};

/// Kinds a picture may be:
///   "white"                  a plain rectangle
///   "rounded", "rounded:R"   rounded rectangle, corner radius R pixels (default a quarter
///                            of the smaller side), nine-sliced
///   "frame", "frame:R"       outline of a rounded rectangle, nine-sliced
///   "bar"                    capsule with round ends, nine-sliced (stat and progress bars)
///   "circle", "ring"         filled disc, circle outline
///   "glow"                   soft round spot fading out (particles, lights)
///   "joystick", "knob"       the on-screen stick's base and its knob
///   "icon.NAME"              a symbol in a square, NAME one of IconNames()
/// Sizes are the sprite's nominal pixels, kept within 4..512.
GeneratedPicture GeneratePicture(std::string_view kind, int width, int height);
/// A sprite of that kind painted at width × height pixels, named after its kind. One kind and
/// size is painted once and its pixels shared, so the renderer uploads it once. An unknown
/// kind is logged once and painted as a plain rectangle.
SpriteHandle PaintedSprite(std::string_view kind, int width = 64, int height = 64);
bool IsGeneratedKind(std::string_view kind);
std::span<const std::string_view> IconNames();

}  // namespace prowl
