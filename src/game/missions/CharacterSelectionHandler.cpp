// CharacterSelectionHandler: the opening check, the per-frame coins, the purchase and the switch.
#include "game/missions/CharacterSelectionHandler.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/missions/HostMethods.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Runs the character screen from three saved numbers, "CurrentCash", "Chara123" and "lu". OnEnable
// starts with the first character's flag set, and OnButton swaps c1 and c2 together with the
// models. Update reads the coins and the ownership afresh every frame, so a purchase or a change
// of coins shows without a further call. Objects are switched through this helper, which skips an
// empty handle.
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* object = o.Get()) object->SetActive(shown);
}

bool Bought() { return Prefs::GetInt("Chara123") == 1; }

}  // namespace

void CharacterSelectionHandler::OnEnable() {
    c1 = true;
    c2 = false;
    Debug::Log(std::to_string(Prefs::GetInt("Chara123")) + "Chara123");
    // Only ever shows the button: a shown button stays, and the models are left as they are.
    if (Bought()) Show(nextButton, true);
    if (Prefs::GetInt("lu") == 0) Show(nextButton, true);
}

void CharacterSelectionHandler::Update() {
    const int cash = Prefs::GetInt("CurrentCash");
    if (GameObject* o = coins.Get())
        if (Text* text = o->Get<Text>()) text->text = std::to_string(cash);
    if (Bought()) Show(characterProperties, false);
    // The price itself is enough to buy, so the button shows at 499 coins and is hidden at 500.
    Show(lookMai, cash < SecondCharacterPrice);
}

void CharacterSelectionHandler::Click() {
    if (AudioSource* source = Object().Get<AudioSource>()) source->PlayOneShot(buttonSound);
}

void CharacterSelectionHandler::OnBuy() {
    Debug::Log("购买");
    Click();
    const int cash = Prefs::GetInt("CurrentCash");
    if (cash < SecondCharacterPrice) {
        Debug::Log("Low Cash");
        return;
    }
    Show(nextButton, true);
    Show(lowCoins, false);
    // The payment and the ownership go into one write, so they are handed over together. With 700
    // coins it stores 200 and 1.
    Prefs::Write({{"CurrentCash", cash - SecondCharacterPrice}, {"Chara123", 1}});
    Debug::Log(std::to_string(Prefs::GetInt("Chara123")));
    Show(characterProperties, false);
}

void CharacterSelectionHandler::LookReward() { CallHostMethod("Reward3"); }

void CharacterSelectionHandler::ShowCharacter(size_t index, bool shown) {
    // A list with fewer than two models is accepted; the absent one is skipped.
    if (index < characters.size()) Show(characters[index], shown);
}

void CharacterSelectionHandler::OnButton(std::string_view name) {
    Click();
    // With two characters, forward and back both lead to the other one, so the names share a
    // branch.
    if (name == "NextCharacter" || name == "PreviousCharacter") {
        // The second test has to stay an else: this branch sets c2, and a separate if would switch
        // straight back.
        if (c1) {
            ShowCharacter(0, false);
            ShowCharacter(1, true);
            // Before the purchase the second character cannot be accepted; OnBuy shows the button
            // again.
            Show(nextButton, Bought());
            c1 = false;
            c2 = true;
            Prefs::SetInt("lu", 1);
        } else if (c2) {
            ShowCharacter(1, false);
            ShowCharacter(0, true);
            // Read before "lu" is set back to 0 below; it still holds the 1 stored when the second
            // character was shown.
            const bool playable = Prefs::GetInt("lu") == 1;
            Show(nextButton, playable);
            if (playable && name == "NextCharacter") Debug::Log("判断c2");
            c1 = true;
            c2 = false;
            Prefs::SetInt("lu", 0);
        }
    } else if (name == "Next") {
        Show(levelScreen, true);
        Show(characterPreview, false);
        Object().SetActive(false);
    } else if (name == "Back") {
        if (GameObject* menu = mainMenu.Get())
            if (AudioSource* source = menu->Get<AudioSource>()) source->PlayOneShot(buttonSound);
        Show(mainMenu, true);
        Object().SetActive(false);
    }
}

void CharacterSelectionHandler::Bind(Binder& b) {
    b.Field("c1", &CharacterSelectionHandler::c1);
    b.Field("c2", &CharacterSelectionHandler::c2);
    b.Operation("OnButton", &CharacterSelectionHandler::OnButton);
    b.Operation("OnBuy", &CharacterSelectionHandler::OnBuy);
    b.Operation("LookReward", &CharacterSelectionHandler::LookReward);
}

}  // namespace prowl
