// HitMove: the hit effect's anchor and its creation.
#include "game/player/HitMove.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace prowl {

void HitMove::Update() { hitvaluePos = Object(); }

void HitMove::HitM() {
    GameObject* anchor = hitvaluePos.Get();
    if (!anchor) {
        Debug::Log("HitMove " + Object().Name() + " has no anchor yet");
        return;
    }
    const Template* effect = Templates::Load(hitPref);
    if (!effect) return;
    Instantiate(*effect, anchor->Position(), anchor->Rotation(), anchor);
}

void HitMove::Bind(Binder& b) {
    b.Field("hitPref", &HitMove::hitPref);
    b.Operation("HitM", &HitMove::HitM);
}

}  // namespace prowl
