// RenderSystem lookups.
#include "engine/render/RenderSystem.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace prowl {

// Chooses cameras and the sun by scanning the lists of enabled components. The tag search goes by
// object, so its cameras need the enabled check that those in cameras_ do not.
Camera* RenderSystem::MainCamera() const {
    for (GameObject* o : world_.FindAllWithTag(Camera::MainTag))
        if (auto* c = o->Get<Camera>(); c && c->IsActiveAndEnabled() && !c->DrawsToTexture()) return c;
    for (Camera* c : cameras_)
        if (!c->DrawsToTexture()) return c;
    return nullptr;
}

void RenderSystem::TextureCameras(std::vector<Camera*>& out) const {
    out.clear();
    for (Camera* c : cameras_)
        if (c->DrawsToTexture()) out.push_back(c);
}

Light* RenderSystem::Sun() const {
    Light* best = nullptr;
    // The strict comparison keeps the earlier light on a tie: intensities 1, 2, 2 give the second.
    for (Light* l : lights_)
        if (l->IsDirectional() && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

}  // namespace prowl
