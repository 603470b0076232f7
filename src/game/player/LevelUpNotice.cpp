// LevelUpNotice: the level watched from frame to frame, the line shown and timed out.
#include "game/player/LevelUpNotice.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/player/Items.h"

namespace prowl {

std::string LevelUpNotice::Line(int level) { return "升级！LV." + std::to_string(level); }

void LevelUpNotice::Start() {
    label_ = Object().GetInChildren<Text>();
    Object().SetLocalScale(0.0f);
}

void LevelUpNotice::Update() {
    const Items* keeper = items.Get();
    if (!keeper) return;
    // The first look takes the level the run starts at (the keeper reads it on its first
    // frame, before any frame's updates): only a rise after it is news.
    if (seen_ >= 0 && keeper->lv > seen_) {
        if (Text* label = label_.Get()) label->text = Line(keeper->lv);
        Object().SetLocalScale(1.0f);
        left_ = seconds;
    }
    seen_ = keeper->lv;
    if (left_ <= 0) return;
    left_ -= Time::DeltaTime();
    if (left_ <= 0) Object().SetLocalScale(0.0f);
}

void LevelUpNotice::Bind(Binder& b) { b.Field("seconds", &LevelUpNotice::seconds); }

}  // namespace prowl
