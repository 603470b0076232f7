// Items: level-ups, the experience bar, the payout and the death panel's ways out.
#include "game/player/Items.h"

#include <cstdint>
#include <limits>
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

// lv × 5 + 20, held to the integer range for levels no play reaches but a store may hold.
int NeedExp(int level) { return SaturatedSum(static_cast<std::int64_t>(level) * 5, 20); }

// Truncation toward zero, held to the integer range (a cast of a larger float is undefined).
int TruncatedToInt(float value) {
    constexpr float limit = 2147483648.0f;  // 2^31, exactly representable
    if (!(value > -limit)) return std::numeric_limits<int>::min();
    if (value >= limit) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

void Items::Start() {
    lvUpNeedExp = NeedExp(Prefs::GetInt("PlayerLevel"));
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
    exp = SaturatedSum(exp, addexp);
    lvUpNeedExp = NeedExp(lv);
    while (exp >= lvUpNeedExp) {
        lv = SaturatedSum(lv, 1);
        ShowLevel(lv);
        exp = SaturatedSum(exp, -static_cast<std::int64_t>(lvUpNeedExp));
        lvUpNeedExp = NeedExp(lv);
    }
    Prefs::Write({{"PlayerLevel", lv}, {"PlayerExp", exp}});
}

void Items::GameOverAddCredit() {
    Move* p = player.Get();
    if (!p || !p->isDie) return;
    if (canAddCredits) {
        const int gold = Prefs::GetInt("GameCredits");
        PlayerCredits = SaturatedSum(PlayerCredits, Payout(lv));
        if (Text* label = credittxt.Get()) label->text = std::to_string(PlayerCredits);
        // One commit: a crash in the middle must not leave the gold paid and the level kept.
        Prefs::Write({{"GameCredits", SaturatedSum(gold, PlayerCredits)}, {"PlayerLevel", 0}, {"PlayerExp", 0}});
        if (Text* label = credittxt.Get()) label->Object().SetLocalScale(1.0f);
    }
    canAddCredits = false;
}

int Items::Payout(int level) {
    // Single precision, truncated toward zero, as the payout table is defined.
    return TruncatedToInt((static_cast<float>(level) * 0.25f + 0.8f) * static_cast<float>(level));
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
