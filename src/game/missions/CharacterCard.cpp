// CharacterCard: the name, the status line and the offer of the character on display.
#include "game/missions/CharacterCard.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

void Write(const Ref<Text>& label, const char* text) {
    if (Text* t = label.Get(); t && t->text != text) t->text = text;
}

}  // namespace

void CharacterCard::Update() {
    const bool second = characters.size() > 1 && characters[1] && characters[1]->ActiveSelf();
    const bool bought = Prefs::GetInt("Chara123") == 1;
    Write(characterName, Names[second ? 1 : 0]);
    Write(characterStatus, !second ? FreeLine : bought ? OwnedLine : LockedLine);
    if (GameObject* o = offer.Get(); o && o->ActiveSelf() != (second && !bought)) o->SetActive(second && !bought);
}

}  // namespace prowl
