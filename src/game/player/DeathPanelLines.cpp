// DeathPanelLines: the cause line, the run's worth and the revival button's coin check.
#include "game/player/DeathPanelLines.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/Items.h"
#include "game/player/Move.h"
#include "platform/Preferences.h"

namespace prowl {

// Keeps the panel's labels and button current by reading the game's state every frame instead of
// waiting for events. Each behaviour takes the components of its own object at the start and skips
// those it did not find. The texts come from the cause of death, the level reached and the saved
// coin count.
const char* DeathReason::TextOf(DeathCause cause) {
    switch (cause) {
    case DeathCause::Wounds: return "伤重而死：野兽会反击，吃尸体可以回血";
    case DeathCause::Thirst: return "渴死了：口渴时到水里按住喝水";
    case DeathCause::Hunger: return "饿死了：饥饿时吃掉猎物的尸体";
    case DeathCause::None: break;
    }
    return "";
}

void DeathReason::Start() { label_ = Object().Get<Text>(); }

void DeathReason::Update() {
    Text* label = label_.Get();
    const Move* move = player.Get();
    // Without a controller the label is cleared too.
    if (label) label->text = move && move->isFirstDie ? TextOf(move->CauseOfDeath()) : "";
}

void RunWorth::Start() { label_ = Object().Get<Text>(); }

void RunWorth::Update() {
    const Items* keeper = items.Get();
    // With no Items to read, the label keeps its last text.
    if (Text* label = label_.Get(); label && keeper)
        label->text = Line(Items::Payout(keeper->lv));
}

std::string RunWorth::Line(int gold) { return "本局价值 " + std::to_string(gold) + " 金币"; }

void ReviveButton::Start() {
    button_ = Object().Get<Button>();
    picture_ = Object().Get<Image>();
    // Kept from before the first Update, which may overwrite the image's colour with grey.
    if (const Image* image = picture_.Get()) colour_ = image->color;
}

void ReviveButton::Update() {
    const bool hasCoin = Prefs::GetInt("FuHuoBi") > 0;
    if (Button* b = button_.Get()) b->interactable = hasCoin;
    if (Image* image = picture_.Get()) image->color = hasCoin ? colour_ : Color::Rgb(120, 120, 120, colour_.a);
    if (Text* text = caption.Get()) text->text = hasCoin ? "复活" : "需要复活币";
}

}  // namespace prowl
