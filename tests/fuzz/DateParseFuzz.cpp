// Fuzz target: the clock's date parser; a date it accepts must come back as the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto date = prowl::DateTime::Parse(text)) {
        if (date->ToString() != text) __builtin_trap();
        auto again = prowl::DateTime::Parse(date->ToString());
        if (!again || again->ToString() != date->ToString()) __builtin_trap();
    }
    return 0;
}
