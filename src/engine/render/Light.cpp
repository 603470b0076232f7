// Light registration and inspection.
#include "engine/render/Light.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Lists the light with the render system while it is enabled and binds its settings; the
// directional flag is read-only because it is computed from the type.
void Light::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void Light::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void Light::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("intensity", &Light::intensity);
    b.Field("color", &Light::color);
    b.Field("range", &Light::range);
    b.Field("castShadows", &Light::castShadows);
    b.ReadOnly("directional", &Light::IsDirectional);
}

}  // namespace prowl
