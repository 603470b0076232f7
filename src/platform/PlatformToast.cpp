// PlatformToast: the message and its countdown.
#include "platform/PlatformToast.h"

#include "engine/World.h"

namespace prowl {

// Puts the message on the current world's toast, where EndFrame takes unscaled time off it and
// drops it once none is left.
void PlatformToast::Show(std::string text, float seconds) { World::Current().Service<PlatformToast>().Put(std::move(text), seconds); }

void PlatformToast::EndFrame(World& world) {
    if (!message_) return;
    message_->secondsLeft -= world.Time().unscaledDeltaTime;
    if (message_->secondsLeft <= 0) message_.reset();
}

}  // namespace prowl
