// Vel_Manager: the gift-notice facade; without a notice manager a request shows nothing.
#include "game/offers/Vel_Manager.h"

namespace prowl {

bool Vel_Manager::ShowNotice(int type) {
    (void)type;
    return false;
}

}  // namespace prowl
