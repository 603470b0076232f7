// Quen_UpdateGold: the ledger on its label.
#include "game/offers/Quen_UpdateGold.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/offers/Quen_DataSave.h"

namespace prowl {

void Quen_UpdateGold::Update() {
    if (Text* label = Object().Get<Text>()) Quen_DataSave::UpdateHUD(*label);
}

}  // namespace prowl
