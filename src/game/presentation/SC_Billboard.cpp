// SC_Billboard: the camera taken on creation, faced after every frame.
#include "game/presentation/SC_Billboard.h"

#include "engine/World.h"
#include "engine/render/Camera.h"

namespace prowl {

void SC_Billboard::Awake() {
    myTransform = Object();
    if (Camera* camera = Camera::Main()) target = camera->Object();
}

void SC_Billboard::LateUpdate() {
    GameObject* self = myTransform.Get();
    GameObject* camera = target.Get();
    if (self && camera) self->LookAt(camera->Position());
}

}  // namespace prowl
