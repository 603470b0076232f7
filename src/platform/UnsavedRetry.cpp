// UnsavedRetry: paces the retries of unsaved preferences.
#include "platform/UnsavedRetry.h"

#include "engine/World.h"
#include "platform/Preferences.h"

namespace prowl {

void UnsavedRetry::EndFrame(World& world) {
    sinceTry_ += world.Time().unscaledDeltaTime;
    if (sinceTry_ < Interval) return;
    sinceTry_ = 0;
    Prefs::Store().RetryUnsaved();
}

}  // namespace prowl
