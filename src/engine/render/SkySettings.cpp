// SkySettings registration and inspection.
#include "engine/render/SkySettings.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Offers the sky to the RenderSystem while enabled, where the first to join is the one used.
void SkySettings::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void SkySettings::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void SkySettings::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("night", &SkySettings::night);
    b.Field("fogDensity", &SkySettings::fogDensity);
    b.Field("starDensity", &SkySettings::starDensity);
    b.Field("dayZenith", &SkySettings::dayZenith);
    b.Field("dayHorizon", &SkySettings::dayHorizon);
    b.Field("nightZenith", &SkySettings::nightZenith);
    b.Field("nightHorizon", &SkySettings::nightHorizon);
    // These operations write the same flag as the bound night field. The colour getters read it on
    // each call, so zenith, horizon, fog and ambient switch together, with no blend between them.
    b.Operation("SetDay", &SkySettings::SetDay);
    b.Operation("SetNight", &SkySettings::SetNight);
    b.Operation("ToggleNight", &SkySettings::ToggleNight);
}

}  // namespace prowl
