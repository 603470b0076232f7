// AdvertMoment: whether a marked panel or menu shows now.
#include "game/host/AdvertMoment.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace prowl {

bool AdvertMoment::Now() {
    for (const AdvertMoment* mark : World::Current().FindAllOfType<AdvertMoment>()) {
        // Panels shown by scale stay active while hidden.
        if (mark->IsActiveAndEnabled() && mark->Object().LossyScale().x != 0) return true;
    }
    return false;
}

}  // namespace prowl
