// WaterSurface: a translucent, gently moving water sheet (lakes, rivers, puddles).
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// Drawn after the opaque scene, blended over it, its vertices rippled by waves that run
/// with unscaled time. The mesh is a flat, upward-facing sheet in the object's space split
/// into cells (the finer, the smoother the ripples); without one the renderer lays a grid
/// of `size` metres centred on the object.
class WaterSurface : public Behaviour {
    PROWL_COMPONENT(WaterSurface, Behaviour)
public:
    std::shared_ptr<const Mesh> mesh;
    Vec2 size{40, 40};
    Color color = Color::Rgb(46, 110, 150, 0.72f);
    float waveHeight = 0.08f;  ///< metres, crest above rest
    float waveLength = 7;      ///< metres between crests
    float waveSpeed = 0.8f;    ///< metres per second

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
