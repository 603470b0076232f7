// Fuzz target: the host bridge's split of a "|"-separated address list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/host/OrvaPay.h"
#include "platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace prowl;
    Debug::SetEnabled(false);
    const std::string list(reinterpret_cast<const char*>(data), size);
    World world;
    OrvaPay& bridge = world.Spawn("OrvaPay").Add<OrvaPay>();
    bridge.SetUrl(list);
    // The pieces are the list's non-empty parts, in order: joined again they give the list
    // without its empty parts.
    std::string joined, expected;
    for (const std::string& url : bridge.ImaUrl()) {
        if (url.empty() || url.find('|') != std::string::npos) __builtin_trap();
        joined += url + '|';
    }
    for (size_t start = 0; start <= list.size();) {
        size_t bar = list.find('|', start);
        if (bar == std::string::npos) bar = list.size();
        if (bar > start) expected += list.substr(start, bar - start) + '|';
        start = bar + 1;
    }
    if (joined != expected) __builtin_trap();
    return 0;
}
