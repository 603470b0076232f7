// FHB: the revival-coin count on its label.
#include "game/player/FHB.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace prowl {

void FHB::Start() { T = Object().Get<Text>(); }

void FHB::Update() {
    if (Text* label = T.Get()) label->text = std::to_string(Prefs::GetInt("FuHuoBi"));
}

void FHB::Bind(Binder&) {}

}  // namespace prowl
