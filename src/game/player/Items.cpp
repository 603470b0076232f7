// Items: level-ups, the experience bar, the payout and the death panel's ways out.
#include "game/player/Items.h"

#include <string>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/Move.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

Move* FindPlayer() {
    GameObject* o = FindWithTag("Player");
    return o ? o->Get<Move>() : nullptr;
}

}  // namespace

void Items::Start() {
    lvUpNeedExp = Prefs::GetInt("PlayerLevel") * 5 + 20;
    if (GameObject* label = Find("lvtext")) lvText = label->Get<Text>();
    if (GameObject* bar = Find("exp")) expbar = bar->Get<Slider>();
    lv = Prefs::GetInt("PlayerLevel");
    exp = Prefs::GetInt("PlayerExp");
    ShowProgress();
    ShowLevel(Prefs::GetInt("PlayerLevel"));
}

void Items::Update() {
    player = FindPlayer();
    ShowProgress();
    GameOverAddCredit();
}

void Items::LevelUp(int addexp) {
    exp += addexp;
    lvUpNeedExp = lv * 5 + 20;
    while (exp >= lvUpNeedExp) {
        lv += 1;
        ShowLevel(lv);
        exp -= lvUpNeedExp;
        lvUpNeedExp = lv * 5 + 20;
    }
    Prefs::SetInt("PlayerLevel", lv);
    Prefs::SetInt("PlayerExp", exp);
}

void Items::GameOverAddCredit() {
    Move* p = player.Get();
    if (!p || !p->isDie) return;
    if (canAddCredits) {
        const int gold = Prefs::GetInt("GameCredits");
        PlayerCredits += Payout(lv);
        if (Text* label = credittxt.Get()) label->text = std::to_string(PlayerCredits);
        Prefs::SetInt("GameCredits", gold + PlayerCredits);
        Prefs::SetInt("PlayerLevel", 0);
        Prefs::SetInt("PlayerExp", 0);
        if (Text* label = credittxt.Get()) label->Object().SetLocalScale(1.0f);
    }
    canAddCredits = false;
}

int Items::Payout(int level) {
    // Single precision, truncated toward zero, as the payout table is defined.
    const float payout = (static_cast<float>(level) * 0.25f + 0.8f) * static_cast<float>(level);
    return static_cast<int>(payout);
}

void Items::ReStart() { LeaveFor("GameScene"); }

void Items::BackToMenu() { LeaveFor("Menu"); }

void Items::LeaveFor(const char* scene) {
    if (!player) player = FindPlayer();
    if (Move* p = player.Get(); p && p->isFirstDie) p->isDie = true;
    // Left while paused, the next run must not start frozen.
    Time::SetScale(1);
    // The switch waits for the end of the frame, so this frame's Update still pays out.
    World::Current().Scenes().LoadScene(scene);
}

void Items::ShowProgress() {
    if (Slider* bar = expbar.Get()) bar->SetValue(static_cast<float>(exp) / (static_cast<float>(lvUpNeedExp) + 0.0001f));
}

void Items::ShowLevel(int level) {
    if (Text* label = lvText.Get()) label->text = "LV." + std::to_string(level);
}

void Items::Bind(Binder& b) {
    b.Field("lv", &Items::lv);
    b.Field("exp", &Items::exp);
    b.Field("lvUpNeedExp", &Items::lvUpNeedExp);
    b.Field("PlayerCredits", &Items::PlayerCredits);
    b.Field("canAddCredits", &Items::canAddCredits);
    b.Operation("LevelUp", &Items::LevelUp);
    b.Operation("ReStart", &Items::ReStart);
    b.Operation("BackToMenu", &Items::BackToMenu);
    b.Operation("GameOverAddCredit", &Items::GameOverAddCredit);
}

}  // namespace prowl
