// Utf8: code points of UTF-8 text, and the scripts written without spaces between words.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace prowl {

/// The code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

/// Chinese, Japanese and Korean characters and the full-width forms: scripts written without
/// spaces, so a line may break before or after any of them.
bool IsCjk(uint32_t cp);

/// Whether the text holds any such character.
bool HasCjk(std::string_view text);

}  // namespace prowl
