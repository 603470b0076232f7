// BuiltInFont: an 8 by 16 bitmap of printable ASCII, the text of last resort when no font file can be used.
#pragma once

#include <array>
#include <cstdint>

namespace prowl {

/// Cell size of the built-in glyphs in pixels, the baseline counted from the top, and the
/// em size the cells were drawn at (DejaVu Sans Mono at 13 pixels).
inline constexpr int BuiltInCellWidth = 8, BuiltInCellHeight = 16, BuiltInBaseline = 12, BuiltInEm = 13;

/// The 16 rows of the glyph (bit 7 the left column), or null for a codepoint it lacks.
const std::array<std::uint8_t, 16>* BuiltInGlyph(std::uint32_t codepoint);

}  // namespace prowl
