// RectMask fields (the clipping itself is the UI system's walk).
#include "engine/ui/RectMask.h"

#include "engine/ui/BindEnabled.h"

namespace prowl {

void RectMask::Bind(Binder& b) { BindEnabled(b); }

}  // namespace prowl
