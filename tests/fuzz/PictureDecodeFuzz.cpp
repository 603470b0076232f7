// Fuzz target: the banner picture decoder; a picture it accepts has the size it reports and keeps the limit.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A small limit keeps each run quick; the size check before decoding is the same at any limit.
    constexpr int MaxSide = 512;
    const prowl::DecodedPicture p = prowl::DecodePicture(std::span(data, size), MaxSide);
    if (p.error.empty()) {
        if (p.width <= 0 || p.height <= 0 || p.width > MaxSide || p.height > MaxSide) __builtin_trap();
        if (p.rgba.size() != static_cast<size_t>(p.width) * p.height * 4) __builtin_trap();
    } else if (!p.rgba.empty()) {
        __builtin_trap();
    }
    return 0;
}
