// The process-wide Prefs facade.
#include "platform/Preferences.h"

#include "platform/MemoryPreferences.h"

namespace prowl {
namespace {

std::unique_ptr<PreferencesStore>& Installed() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

}  // namespace

void Prefs::Install(std::unique_ptr<PreferencesStore> store) {
    Installed() = store ? std::move(store) : std::make_unique<MemoryPreferences>();
}

PreferencesStore& Prefs::Store() {
    auto& store = Installed();
    if (!store) store = std::make_unique<MemoryPreferences>();
    return *store;
}

}  // namespace prowl
