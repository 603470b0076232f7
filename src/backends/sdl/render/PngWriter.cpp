// PNG output of finished frames with stb_image_write.
#include "backends/sdl/render/PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace prowl {

// Refuses a buffer that does not hold exactly four bytes per pixel, then passes an opaque copy to
// stb_image_write, leaving the caller's pixels unchanged.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        error = "no picture to write";
        return false;
    }
    std::vector<uint8_t> opaque(rgba);
    // Alpha is every fourth byte from index 3; values left by blending would make the picture
    // see-through.
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    if (!stbi_write_png(path.c_str(), width, height, 4, opaque.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace prowl
