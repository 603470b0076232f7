// GoldCounter: the gold readout and the gain shown on the way back into the menu.
#include "game/modes/GoldCounter.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace prowl {

// Measures a gain across two menus through a static member that outlives the component: OnDestroy
// stores the gold, and the next Start subtracts it from the current gold.
void GoldCounter::Start() {
    Text* gain = earned.Get();
    if (!gain) return;
    const int now = Prefs::GetInt("GameCredits");
    // With 120 kept and 140 now the gain is 20; after spending it is negative, and the readout
    // stays hidden as for no gain.
    const int paid = goldWhenLeft_ ? now - *goldWhenLeft_ : 0;
    gain->Object().SetLocalScale(paid > 0 ? 1.0f : 0.0f);
    if (paid <= 0) return;
    gain->text = "+" + std::to_string(paid) + " 金币";
    Invoke("HideEarned", EarnedSeconds);
}

void GoldCounter::Update() {
    if (Text* label = gold.Get()) label->text = std::to_string(Prefs::GetInt("GameCredits"));
}

void GoldCounter::OnDestroy() { goldWhenLeft_ = Prefs::GetInt("GameCredits"); }

void GoldCounter::HideEarned() {
    if (Text* gain = earned.Get()) gain->Object().SetLocalScale(0.0f);
}

void GoldCounter::Bind(Binder& b) { b.Operation("HideEarned", &GoldCounter::HideEarned); }

}  // namespace prowl
