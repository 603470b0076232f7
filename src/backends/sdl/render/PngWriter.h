// PngWriter: finished frames written out as PNG pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prowl {

/// Writes RGBA8 pixels (top row first) as an opaque PNG; false with `error` set on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace prowl
