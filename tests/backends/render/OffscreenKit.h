// Helpers of the offscreen frame tests: a context or a skip, and pixel reads of a frame.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/GlContext.h"

namespace prowl::test {

struct Pixel {
    int r, g, b;
};

/// The pixel at column x, row y (rows counted from the top) of a frame `width` pixels wide.
inline Pixel At(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

/// An offscreen context, or null (with the reason on stderr) where none can be made.
inline std::unique_ptr<GlContext> OffscreenContextOrNull(int width, int height, bool gles) {
    std::string error;
    auto context = CreateOffscreenContext(width, height, error, gles);
    if (!context) std::cerr << "no offscreen context: " << error << "\n";
    return context;
}

}  // namespace prowl::test
