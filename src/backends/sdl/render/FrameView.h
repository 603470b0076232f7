// FrameView: what every pass of one frame shares: camera, sun, sky, fog, shadow box, lamps.
#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/render/Layers.h"

namespace prowl {

class Camera;
class World;

struct FrameView {
    int width = 1, height = 1;
    float time = 0;  ///< unscaled seconds: water and stars move on while the game is paused

    Mat4 view, projection, viewProjection;
    Vec3 cameraPosition, cameraForward, cameraRight, cameraUp;
    Color clearColor;
    LayerMask layers = Layers::Everything;  ///< the camera's culling mask

    bool sky = false;  ///< the scene has sky settings; otherwise the clear colour shows
    bool night = false;
    Vec3 zenith, horizon;
    float starDensity = 0;
    float sunCos = 1;     ///< cosine of the sun's (or moon's) angular radius
    Vec3 discColor;       ///< the sun's or moon's disc

    Vec3 sunDirection{0, 1, 0};  ///< towards the sun
    Vec3 sunColor;               ///< colour × intensity
    Vec3 ambient;
    Vec3 fogColor;
    float fogDensity = 0;

    bool shadows = false;
    float shadowRadius = 0;      ///< half-size of the shadow box, metres
    Mat4 shadowViewProjection;   ///< world to the shadow map's clip space
    /// The part of the shadow box where casters can reach the ground seen: the box itself
    /// and a short way towards the sun (the full depth range would take in distant hills).
    Mat4 shadowCasterViewProjection;
    Mat4 shadowMatrix;           ///< world to shadow texture coordinates and depth (0..1)

    static constexpr int MaxPointLights = 4;
    int pointCount = 0;
    std::array<Vec4, MaxPointLights> pointPositions{};  ///< xyz and range
    std::array<Vec3, MaxPointLights> pointColors{};
};

struct ShadowSettings {
    bool enabled = true;
    int mapSize = 1024;
    float distance = 50;  ///< shadows are drawn this far in front of the camera
    float casterReach = 40;  ///< metres towards the sun beyond the box's middle that casters may stand
};

/// Reads the world's camera, lights and sky for a frame of `width` × `height` pixels.
/// A scene without a camera is seen from above the origin; one without a directional
/// light gets a default sun. The shadow box sits in front of the camera, snapped to whole
/// shadow-map texels so shadow edges do not crawl as the camera moves.
FrameView ComputeFrameView(World& world, int width, int height, const ShadowSettings& shadows);
/// The view of a camera that draws into its target texture: its layers, lit by the scene's
/// sun and ambient light, with no shadows, sky or fog, over its clear colour.
FrameView ComputeTextureView(World& world, const Camera& camera);

}  // namespace prowl
