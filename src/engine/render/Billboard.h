// Billboard: a picture at its object's position that always faces the camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace prowl {

/// A quad of `size` metres (times the object's scale) centred on the object. An upright
/// billboard turns about the world's up only (a distant tree, a signpost); otherwise it
/// faces the camera fully (a marker, a glow). Without a sprite it is a soft round spot.
class Billboard : public Behaviour {
    PROWL_COMPONENT(Billboard, Behaviour)
public:
    SpriteHandle sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    bool upright = false;
    /// Added to the colours behind instead of blended over them (glows, sparks).
    bool additive = false;

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
