// The frame's shared view: main camera, sun, sky, fog, shadow box and nearest lamps.
#include "backends/sdl/render/FrameView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkySettings.h"

namespace prowl {
namespace {

// Gathers the world's camera, sun, sky and lamps into one FrameView that the drawing passes read.
// ComputeFrameView looks through the main camera first, because the fallback fog colour, the
// shadow box and the choice of lamps depend on what LookThrough stored. Sun and sky follow, then
// FitShadowBox if shadows can be cast at all. ComputeTextureView reuses that whole path for the
// light and then replaces the camera.
Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// Expects camera position, forward and sun direction to be set already. With a distance of 50 the
// radius is 25 and the centre lies 20 ahead of the camera, so along a box axis the cover runs from
// 5 behind to 45 in front.
void FitShadowBox(FrameView& v, const ShadowSettings& s) {
    float radius = s.distance * 0.5f;
    Vec3 flatForward{v.cameraForward.x, 0, v.cameraForward.z};
    // A camera looking straight up or down has no horizontal forward to normalise, so a fixed
    // direction stands in.
    flatForward = flatForward.LengthSquared() > 1e-6f ? flatForward.Normalized() : Vec3::Forward();
    Vec3 centre = v.cameraPosition + flatForward * (radius * 0.8f);
    // Casters up to this far towards the sun still land in the box.
    float depth = 200;
    // LookAt needs an up vector that is not parallel to the line of sight, which a sun almost
    // overhead would make of Vec3::Up().
    Vec3 up = std::fabs(v.sunDirection.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
    Mat4 lightView = Mat4::LookAt(centre + v.sunDirection * depth * 0.5f, centre, up);
    Mat4 lightProjection = Mat4::Ortho(-radius, radius, -radius, radius, 0, depth);
    Mat4 vp = lightProjection * lightView;
    // Move the box by less than a texel so the world stays on the same texel grid.
    Vec4 origin = vp * Vec4{0, 0, 0, 1};
    // Clip space is 2 wide, so half the map size is the number of texels per clip unit. With 1024
    // texels and an origin at 0.3, 153.6 rounds to 154 and the shift is about 0.0008.
    float texels = static_cast<float>(s.mapSize) * 0.5f;
    float dx = std::round(origin.x * texels) / texels - origin.x;
    float dy = std::round(origin.y * texels) / texels - origin.y;
    lightProjection.m[12] += dx;
    lightProjection.m[13] += dy;
    v.shadowViewProjection = lightProjection * lightView;
    // The eye stands depth / 2 = 100 from the centre, so a reach of 40 puts the near plane at 60.
    // The different near plane also changes the depth values, so this matrix cannot stand in for
    // shadowViewProjection when depths are compared.
    Mat4 casterProjection = Mat4::Ortho(-radius, radius, -radius, radius, std::max(0.0f, depth * 0.5f - s.casterReach), depth);
    casterProjection.m[12] += dx;
    casterProjection.m[13] += dy;
    v.shadowCasterViewProjection = casterProjection * lightView;
    // Halving and then adding 0.5 maps clip coordinates from -1..1 to 0..1.
    Mat4 bias = Mat4::TRS({0.5f, 0.5f, 0.5f}, {}, {0.5f, 0.5f, 0.5f});
    v.shadowMatrix = bias * v.shadowViewProjection;
    v.shadowRadius = radius;
}

void LookThrough(FrameView& v, const Camera* camera) {
    float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    if (camera) {
        GameObject& o = camera->Object();
        v.cameraPosition = o.Position();
        v.cameraForward = o.Forward();
        v.cameraRight = o.Right();
        v.cameraUp = o.Up();
        v.view = camera->ViewMatrix();
        v.projection = camera->ProjectionMatrix(aspect);
        v.clearColor = camera->clearColor;
        v.layers = camera->cullingMask;
    } else {
        // From 12 up and 24 back, falling 0.5 for each unit forward, the line of sight meets the
        // ground exactly at the origin. The layers keep their default here.
        Quat look = Quat::LookRotation(Vec3{0, -0.5f, 1}.Normalized());
        v.cameraPosition = {0, 12, -24};
        v.cameraForward = look * Vec3::Forward();
        v.cameraRight = look * Vec3::Right();
        v.cameraUp = look * Vec3::Up();
        v.view = Camera::ViewFrom(v.cameraPosition, look);
        v.projection = Mat4::Perspective(60, aspect, 0.3f, 600);
        v.clearColor = Camera().clearColor;
    }
    v.viewProjection = v.projection * v.view;
}

}  // namespace

FrameView ComputeFrameView(World& world, int width, int height, const ShadowSettings& shadows) {
    FrameView v;
    // A zero-sized window would otherwise divide by zero in the aspect ratio.
    v.width = std::max(1, width);
    v.height = std::max(1, height);
    v.time = static_cast<float>(world.Time().unscaledTime);
    RenderSystem& scene = world.Service<RenderSystem>();
    LookThrough(v, scene.MainCamera());

    Light* sun = scene.Sun();
    if (sun) {
        v.sunDirection = -sun->Object().Forward().Normalized();
        v.sunColor = sun->Radiance();
    } else {
        v.sunDirection = Vec3{-0.35f, 0.8f, -0.45f}.Normalized();
        v.sunColor = {1, 0.96f, 0.88f};
    }
    if (SkySettings* sky = scene.Sky()) {
        v.sky = true;
        v.night = sky->night;
        v.zenith = Rgb(sky->Zenith());
        v.horizon = Rgb(sky->Horizon());
        v.ambient = Rgb(sky->Ambient());
        v.fogColor = Rgb(sky->FogColor());
        v.fogDensity = std::max(0.0f, sky->fogDensity);
        v.starDensity = Clamp01(sky->starDensity);
        v.discColor = Rgb(sky->night ? sky->moonColor : sky->sunColor);
        v.sunCos = std::cos(std::clamp(sky->sunSize, 0.05f, 20.0f) * Deg2Rad);
    } else {
        SkySettings defaults;
        v.ambient = Rgb(defaults.dayAmbient);
        v.fogColor = Rgb(v.clearColor);
    }

    // The default sun casts no shadows, nor does one less than about 1.1 degrees above the horizon
    // (sine 0.02) or one with practically no radiance.
    v.shadows = shadows.enabled && sun && sun->castShadows && v.sunDirection.y > 0.02f &&
                Dot(v.sunColor, v.sunColor) > 1e-6f;
    if (v.shadows) FitShadowBox(v, shadows);

    // The lamps nearest the camera light the scene; a lamp out of its range does not count.
    std::array<std::pair<float, Light*>, FrameView::MaxPointLights> nearest{};
    for (Light* l : scene.Lights()) {
        if (l->IsDirectional() || l->range <= 0 || l->intensity <= 0) continue;
        // Ranks lamps by the distance to the edge of their reach, negative when the camera is
        // inside it. A lamp 30 away with range 20 scores 10 and beats one 15 away with range 2,
        // which scores 13.
        float d = Distance(l->Object().Position(), v.cameraPosition) - l->range;
        if (v.pointCount < FrameView::MaxPointLights) {
            nearest[static_cast<size_t>(v.pointCount++)] = {d, l};
        } else {
            // Reached only with every slot filled, so no null lamp is compared. On a tie the lamp
            // already held stays.
            auto worst = std::max_element(nearest.begin(), nearest.end(),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
            if (d < worst->first) *worst = {d, l};
        }
    }
    for (int i = 0; i < v.pointCount; ++i) {
        Light* l = nearest[static_cast<size_t>(i)].second;
        Vec3 p = l->Object().Position();
        v.pointPositions[static_cast<size_t>(i)] = {p.x, p.y, p.z, l->range};
        v.pointColors[static_cast<size_t>(i)] = l->Radiance();
    }
    return v;
}

// The camera must have a target texture, since it is dereferenced unchecked. LookThrough has to
// run after ComputeFrameView, which has filled in the main camera's view.
FrameView ComputeTextureView(World& world, const Camera& camera) {
    ShadowSettings none;
    none.enabled = false;
    const Sprite& target = *camera.targetTexture;
    FrameView v = ComputeFrameView(world, target.width, target.height, none);
    LookThrough(v, &camera);
    v.sky = false;
    v.fogDensity = 0;
    return v;
}

}  // namespace prowl
