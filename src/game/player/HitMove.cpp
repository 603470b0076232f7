// HitMove: the hit effect's anchor and its creation, and the flash of the model.
#include "game/player/HitMove.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"

namespace prowl {
namespace {

// Brighter and redder than the model's own colours, which the material colour multiplies.
Color LitUp(Color c) { return {c.r * 2.1f, c.g * 1.5f, c.b * 1.4f, c.a}; }

void CollectRenderers(GameObject& o, std::vector<MeshRenderer*>& out) {
    for (MeshRenderer* r : o.GetAll<MeshRenderer>()) out.push_back(r);
    for (GameObject* child : o.Children()) CollectRenderers(*child, out);
}

}  // namespace

void HitMove::Awake() { hitvaluePos = Object(); }

void HitMove::Update() {
    hitvaluePos = Object();
    if (IsFlashing() && Time::GameTime() >= flashEnds_) EndFlash();
}

void HitMove::HitM() {
    GameObject* anchor = hitvaluePos.Get();
    if (!anchor) {
        Debug::Log("HitMove " + Object().Name() + " has no anchor yet");
        return;
    }
    Flash();
    const Template* effect = Templates::Load(hitPref);
    if (!effect) return;
    Instantiate(*effect, anchor->Position(), anchor->Rotation(), anchor);
}

void HitMove::Flash() {
    flashEnds_ = Time::GameTime() + FlashTime;
    if (IsFlashing()) return;   // a bite during a flash only makes it last
    std::vector<MeshRenderer*> renderers;
    CollectRenderers(Object(), renderers);
    for (MeshRenderer* r : renderers) {
        flashed_.push_back({Ref<MeshRenderer>(r), r->MaterialColor()});
        r->SetMaterialColor(LitUp(r->MaterialColor()));
    }
}

void HitMove::EndFlash() {
    for (const Flashed& f : flashed_)
        if (MeshRenderer* r = f.renderer.Get()) r->SetMaterialColor(f.color);
    flashed_.clear();
}

void HitMove::Bind(Binder& b) {
    b.Field("hitPref", &HitMove::hitPref);
    b.ReadOnly("flashing", &HitMove::IsFlashing);
    b.Operation("HitM", &HitMove::HitM);
}

}  // namespace prowl
