// The process-wide Prefs facade and the saturated sum of stored integers.
#include "platform/Preferences.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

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

std::string SaveNotice(const SaveStatus& status) {
    switch (status.problem) {
    case SaveStatus::Problem::OtherGame: return "另一个游戏正在使用这个存档：本次进度不会保存";
    case SaveStatus::Problem::ReadOnly: return "存档只能读取：本次的改动不会保存";
    case SaveStatus::Problem::Unusable: return "无法使用存档：本次的进度不会保存";
    case SaveStatus::Problem::None: break;
    }
    return status.unsaved > 0 ? fmt::format("有 {} 项进度尚未保存，正在重试", status.unsaved) : std::string();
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
