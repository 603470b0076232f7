// Camera: the viewpoint a scene is drawn from (field of view, clip planes, clear colour).
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Layers.h"
#include "engine/ui/Sprite.h"

namespace prowl {

/// Looks along its object's forward (+z) with the object's up as up and its right (+x) on
/// the right of the screen. It draws the objects whose layer is in its culling mask.
///
/// A camera with a target texture (Sprite::RenderTarget) draws into that picture before the
/// screen is drawn, each frame while it is enabled, and a RawImage showing the picture shows
/// the view: the skin shop's turning model. Such a camera is never the main camera. It draws
/// meshes only, lit by the scene's sun and ambient light, without shadows, sky or fog, over
/// its clear colour, whose alpha is kept (0 lets the panel behind the image show through).
///
/// The main camera is the enabled screen camera on the active object tagged "MainCamera";
/// without one the renderer uses the first enabled screen camera it knows. Screen points are
/// pixels with the origin at the bottom-left, like the UI's.
class Camera : public Behaviour {
    PROWL_COMPONENT(Camera, Behaviour)
public:
    static constexpr const char* MainTag = "MainCamera";

    float fieldOfView = 60;   ///< vertical, degrees
    float nearClip = 0.3f;    ///< metres
    float farClip = 600;      ///< metres; the fog should have swallowed the scene by then
    /// Fills the screen behind everything when the scene has no sky settings.
    Color clearColor = Color::Rgb(40, 48, 60);
    /// The layers drawn (render/Layers.h); a preview camera sets Layers::Only(its layer).
    LayerMask cullingMask = Layers::Everything;
    /// Null draws to the screen; otherwise the render target drawn into.
    SpriteHandle targetTexture;

    bool DrawsToTexture() const { return targetTexture && targetTexture->renderTarget; }
    /// Whether an object on that layer shows in this camera.
    bool Sees(int layer) const { return Layers::Contains(cullingMask, layer); }

    /// The main camera of the current world (see RenderSystem::MainCamera), or null.
    static Camera* Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    /// Where a world point shows on a screen of `screenSize` pixels: x, y in pixels and z
    /// the distance in front of the camera; none when it lies behind the camera.
    std::optional<Vec3> WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    /// Unit direction from the camera through a screen point.
    Vec3 ScreenPointToDirection(Vec2 screen, Vec2 screenSize) const;

    /// The view matrix of an eye at `position` turned by `rotation`, as cameras use it.
    static Mat4 ViewFrom(Vec3 position, Quat rotation);

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
