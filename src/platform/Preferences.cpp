// The process-wide Prefs facade and the saturated sum of stored integers.
#include "platform/Preferences.h"

#include <algorithm>
#include <limits>

#include "platform/MemoryPreferences.h"

namespace prowl {
namespace {

std::unique_ptr<PreferencesStore>& Installed() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

}  // namespace

std::int32_t SaturatedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int32_t>;
    std::int64_t sum = 0;
    // Only operands far outside the 32-bit range overflow 64 bits; the sign of b says which end.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void Prefs::Install(std::unique_ptr<PreferencesStore> store) {
    Installed() = store ? std::move(store) : std::make_unique<MemoryPreferences>();
}

PreferencesStore& Prefs::Store() {
    auto& store = Installed();
    if (!store) store = std::make_unique<MemoryPreferences>();
    return *store;
}

}  // namespace prowl
