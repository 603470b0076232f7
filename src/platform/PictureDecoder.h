// DecodePicture: PNG or JPEG bytes to RGBA pixels, within a bound on the picture's size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace prowl {

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< width × height × 4 bytes, top row first
    std::string error;          ///< why there is no picture; empty when there is one
};

/// Decodes a PNG (libpng) or JPEG (libjpeg-turbo) picture. Bytes of another kind or that do
/// not decode whole, and a picture wider or taller than `maxSide` pixels (read from its
/// header, before any pixel is made), give an error and no pixels. Safe on any bytes from
/// anywhere; keeps no state between calls, so any thread may call it.
DecodedPicture DecodePicture(std::span<const uint8_t> bytes, int maxSide);

}  // namespace prowl
