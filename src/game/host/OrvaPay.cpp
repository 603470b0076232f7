// OrvaPay: becomes the live bridge on creation and takes the game's messages to the host.
#include "game/host/OrvaPay.h"

namespace prowl {

void OrvaPay::Awake() {
    if (!Instance) Instance = this;
}

void OrvaPay::qorToJava_exit() {}

void OrvaPay::qorToJava_msg(std::string_view code) { (void)code; }

void OrvaPay::Bind(Binder& b) {
    b.Field("isShowShop", &OrvaPay::isShowShop);
    b.Operation("qorToJava_exit", &OrvaPay::qorToJava_exit);
    b.Operation("qorToJava_msg", &OrvaPay::qorToJava_msg);
}

}  // namespace prowl
