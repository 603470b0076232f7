// SkySettings: the day or night sky, ambient light and fog of a scene, switchable at run time.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// The day sky is a gradient from the horizon to the zenith with the sun's disc where the
/// sun light points from; the night sky is a dark gradient with stars and a moon there.
/// Fog fades distant geometry into the horizon colour of the sky shown. One per scene:
/// the renderer uses the first enabled one and a plain day without any.
class SkySettings : public Behaviour {
    PROWL_COMPONENT(SkySettings, Behaviour)
public:
    bool night = false;

    Color dayZenith = Color::Rgb(74, 136, 214);
    Color dayHorizon = Color::Rgb(196, 222, 240);
    Color dayAmbient = Color::Rgb(120, 132, 150);
    Color sunColor = Color::Rgb(255, 246, 220);
    float sunSize = 2.5f;  ///< angular radius of the disc, degrees

    Color nightZenith = Color::Rgb(6, 9, 24);
    Color nightHorizon = Color::Rgb(28, 38, 64);
    Color nightAmbient = Color::Rgb(34, 42, 66);
    Color moonColor = Color::Rgb(220, 228, 240);
    float starDensity = 0.5f;  ///< 0 none, 1 a crowded sky

    /// Exponential-squared fog: visibility falls to about 37 % at 1 / fogDensity metres.
    float fogDensity = 0.004f;

    Color Zenith() const { return night ? nightZenith : dayZenith; }
    Color Horizon() const { return night ? nightHorizon : dayHorizon; }
    Color FogColor() const { return Horizon(); }
    Color Ambient() const { return night ? nightAmbient : dayAmbient; }

    void SetDay() { night = false; }
    void SetNight() { night = true; }
    void ToggleNight() { night = !night; }

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
