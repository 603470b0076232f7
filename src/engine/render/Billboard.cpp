// Billboard registration and inspection.
#include "engine/render/Billboard.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Keeps the billboard listed with the world's render system for as long as it is enabled, and
// exposes its colour, size and upright flag to the binder.
void Billboard::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void Billboard::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void Billboard::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("color", &Billboard::color);
    b.Field("size", &Billboard::size);
    b.Field("upright", &Billboard::upright);
}

}  // namespace prowl
