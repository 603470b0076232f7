// Bomb: the blast shown, the body hidden, the bomb removed after the blast.
#include "game/missions/Bomb.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"

namespace prowl {

void Bomb::startblast() {
    if (Object().ChildCount() > 0)
        Object().Child(0).SetActive(true);
    else
        Debug::Warn("Bomb: " + Object().Name() + " has no blast effect");
    if (MeshRenderer* body = Object().Get<MeshRenderer>()) body->SetEnabled(false);
    Invoke("destroyblast", BlastTime);
}

void Bomb::destroyblast() { GetWorld().Destroy(Object()); }

void Bomb::Bind(Binder& b) {
    b.Operation("startblast", &Bomb::startblast);
    b.Operation("destroyblast", &Bomb::destroyblast);
}

}  // namespace prowl
