// ToastExample: the one toast.
#include "game/host/ToastExample.h"

#include "platform/PlatformToast.h"

namespace prowl {

void ToastExample::Toast() { PlatformToast::Show("This is a Toast", PlatformToast::ShortSeconds); }

void ToastExample::Bind(Binder& b) { b.Operation("Toast", &ToastExample::Toast); }

}  // namespace prowl
