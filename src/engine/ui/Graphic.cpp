// Graphic inspection.
#include "engine/ui/Graphic.h"

#include "engine/ui/BindEnabled.h"

namespace prowl {

// Lists the enabled flag, colour and hit-target flag for inspection.
void Graphic::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("color", &Graphic::color);
    b.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace prowl
