// UTF-8 decoding and the CJK ranges.
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace prowl {

// Walks the text lead byte by lead byte, so the result never has more entries than the text has
// bytes, and empty text gives an empty vector.
std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes still to come; -1 marks a byte that cannot start a character.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        uint32_t cp = extra == 0 ? byte : extra == 1 ? byte & 0x1Fu : extra == 2 ? byte & 0x0Fu : byte & 0x07u;
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            // Each byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skips one byte only, so E4 41 still yields the 'A' after U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// U+FFFD lies outside these ranges, so malformed bytes never count.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool HasCjk(std::string_view text) {
    // Every such character is three or four bytes long: ASCII text needs no decoding.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0xE0; })) return false;
    const std::vector<uint32_t> cps = DecodeUtf8(text);
    return std::any_of(cps.begin(), cps.end(), IsCjk);
}

}  // namespace prowl
