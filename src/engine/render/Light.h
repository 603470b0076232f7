// Light: the sun (directional) or a lamp (point), with a colour and an intensity.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

enum class LightType { Directional, Point };

/// A directional light shines along its object's forward; the brightest enabled one is the
/// sun, which casts the shadows. A point light shines from its object's position and fades
/// to nothing at `range`; the renderer uses the few nearest the camera. Colour and
/// intensity may change every frame (dusk, a blinking lamp).
class Light : public Behaviour {
    PROWL_COMPONENT(Light, Behaviour)
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;          ///< point lights, metres
    bool castShadows = true;   ///< the sun only

    bool IsDirectional() const { return type == LightType::Directional; }
    /// Colour × intensity, the light a surface facing it receives.
    Vec3 Radiance() const { return Vec3{color.r, color.g, color.b} * intensity; }

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
