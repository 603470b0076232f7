// KitClick: the kit button's press, passed to the HUD button while it can be tapped.
#include "game/player/KitClick.h"

#include "engine/GameObject.h"
#include "engine/input/ControlKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

namespace prowl {

void KitClick::Update() {
    if (kitButton.empty() || !ControlKit::Current().ButtonPressed(kitButton)) return;
    if (!UISystem::Current().IsHittable(&Object())) return;
    if (Button* button = Object().Get<Button>()) button->Click();
}

void KitClick::Bind(Binder& b) { b.Field("kitButton", &KitClick::kitButton); }

}  // namespace prowl
