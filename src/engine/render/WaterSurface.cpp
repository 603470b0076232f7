// WaterSurface registration and inspection.
#include "engine/render/WaterSurface.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Keeps the world's render system in step with the enabled water sheets: a sheet adds itself on
// enable and takes itself out on disable. Bind exposes the colour and wave settings to inspection.
void WaterSurface::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void WaterSurface::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void WaterSurface::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("color", &WaterSurface::color);
    b.Field("waveHeight", &WaterSurface::waveHeight);
    b.Field("waveLength", &WaterSurface::waveLength);
    b.Field("waveSpeed", &WaterSurface::waveSpeed);
}

}  // namespace prowl
