// HugThirsNotice: one warning per need, active while the bar is low.
#include "game/player/HugThirsNotice.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace prowl {
namespace {

void Show(const Ref<GameObject>& warning, bool on) {
    if (GameObject* o = warning.Get()) o->SetActive(on);
}

void Warn(const Ref<GameObject>& warning, const Ref<Image>& bar) {
    if (const Image* need = bar.Get()) Show(warning, need->FillAmount() <= 0.3f);
}

}  // namespace

void HugThirsNotice::Start() {
    Show(hugNotice, false);
    Show(thrstyNotice, false);
}

void HugThirsNotice::Update() {
    Warn(hugNotice, hugBar);
    Warn(thrstyNotice, thrBar);
}

void HugThirsNotice::Bind(Binder&) {}

}  // namespace prowl
