// Camera matrices, screen mapping and registration.
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Builds a camera's view and projection matrices, maps between world points and screen pixels, and
// lists the camera with the render system while it is enabled. WorldToScreenPoint goes through
// both matrices; ScreenPointToDirection works back from the field of view alone, so its clamp must
// match the one in ProjectionMatrix. Main gives null when there is no current world.
Camera* Camera::Main() {
    World* world = World::CurrentOrNull();
    return world ? world->Service<RenderSystem>().MainCamera() : nullptr;
}

Mat4 Camera::ViewFrom(Vec3 position, Quat rotation) {
    // Rows right, up and back: the engine's +x shows on the right and +z goes into the
    // screen, so this view mirrors GL's right-handed eye space (front faces turn clockwise).
    Vec3 r = rotation * Vec3::Right(), u = rotation * Vec3::Up(), f = rotation * Vec3::Forward();
    Mat4 v;
    // The last column moves the eye to the origin. The third row is negated, so a point 5 ahead
    // gets z = -5.
    v(0, 0) = r.x, v(0, 1) = r.y, v(0, 2) = r.z, v(0, 3) = -Dot(r, position);
    v(1, 0) = u.x, v(1, 1) = u.y, v(1, 2) = u.z, v(1, 3) = -Dot(u, position);
    v(2, 0) = -f.x, v(2, 1) = -f.y, v(2, 2) = -f.z, v(2, 3) = Dot(f, position);
    return v;
}

Mat4 Camera::ViewMatrix() const { return ViewFrom(Object().Position(), Object().Rotation()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // These floors keep the depth range from collapsing: clips of 0 and 0 become 0.001 and 0.002.
    float nearZ = std::max(nearClip, 1e-3f);
    float farZ = std::max(farClip, nearZ * 2);
    return Mat4::Perspective(std::clamp(fieldOfView, 1.0f, 179.0f), aspect > 0 ? aspect : 1.0f, nearZ, farZ);
}

std::optional<Vec3> Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    Vec3 local = world - Object().Position();
    float depth = Dot(local, Object().Forward());
    // Rejecting points at or behind the eye also keeps the divisions by clip.w below away from
    // zero.
    if (depth <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return std::nullopt;
    Vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * (ViewMatrix() * Vec4{world.x, world.y, world.z, 1});
    return Vec3{(clip.x / clip.w * 0.5f + 0.5f) * screenSize.x, (clip.y / clip.w * 0.5f + 0.5f) * screenSize.y, depth};
}

Vec3 Camera::ScreenPointToDirection(Vec2 screen, Vec2 screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0) return Object().Forward();
    float tanHalf = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * Deg2Rad * 0.5f);
    float aspect = screenSize.x / screenSize.y;
    // Pixels become -1 to 1: x = 600 on a screen 800 wide gives 0.5. The field of view is
    // vertical, so only the sideways part is scaled by the aspect.
    float nx = screen.x / screenSize.x * 2 - 1, ny = screen.y / screenSize.y * 2 - 1;
    Vec3 d = Object().Forward() + Object().Right() * (nx * tanHalf * aspect) + Object().Up() * (ny * tanHalf);
    return d.Normalized();
}

void Camera::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }
void Camera::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

void Camera::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("fieldOfView", &Camera::fieldOfView);
    b.Field("nearClip", &Camera::nearClip);
    b.Field("farClip", &Camera::farClip);
    b.Field("clearColor", &Camera::clearColor);
    b.Field("cullingMask", &Camera::cullingMask);
}

}  // namespace prowl
