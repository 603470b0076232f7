// Fuzz target: the scenario parser and its argument checks, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/scenario/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    prowl::ScenarioParseResult parsed = prowl::ParseScenarioText("fuzz.scn", text);
    // Exactly one of a script and an error comes back.
    if (parsed.script.has_value() == !parsed.error.empty()) __builtin_trap();
    return 0;
}
