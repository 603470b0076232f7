// LevelModeTarget: the level table, the once-per-run reward and the failure re-applied while dead.
#include "game/modes/LevelModeTarget.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/ADManager.h"
#include "game/player/Minimap.h"
#include "game/player/Move.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Drives one hunting level from a table row chosen by the stored level name. Start resolves the
// scene objects by name and marks the prey on the map; Update then looks the row up again each
// frame, reads its kill counter through a member pointer, and settles success before it calls
// Fail. The two outcomes share the counter, which rules out failure once it is above zero, and the
// isPlay flag, which lets whichever comes first ask for the video.
template <typename T>
Ref<T> Named(const char* name) {
    GameObject* o = Find(name);
    if (!o) {
        Debug::Log(std::string("LevelModeTarget no object ") + name);
        return {};
    }
    return o->Get<T>();
}

void Show(Component* c, bool shown) {
    // Only the scale changes, so the object keeps its active state while hidden.
    if (c) c->Object().SetLocalScale(shown ? 1.0f : 0.0f);
}

}  // namespace

const LevelModeTarget::Level* LevelModeTarget::LevelFor(const std::string& value) {
    // Each row ties a stored value to its map tag, its text and the counter to watch, so a new
    // level needs a row here and a counter member. The array size must grow with it.
    static const std::array<Level, 6> table{{
        {"kpig", "pig", "目标：找到并击杀一只猪！", &LevelModeTarget::killPigAmount},
        {"kbear", "bear", "目标：找到并击杀一只熊！", &LevelModeTarget::killBearAmount},
        {"kdear", "dear", "目标：找到并击杀一只鹿！", &LevelModeTarget::killDearAmount},
        {"kbull", "bull", "目标：找到并击杀一头牛！", &LevelModeTarget::killBullAmount},
        {"kgoat", "goat", "目标：找到并击杀一头山羊！", &LevelModeTarget::killGoatAmount},
        {"kwolf", "wolf", "目标：找到并击杀一只狼！", &LevelModeTarget::killWolfAmount},
    }};
    for (const Level& l : table)
        if (value == l.value) return &l;
    return nullptr;
}

void LevelModeTarget::Start() {
    taskNotice = Named<Text>("taskNotice");
    taskStateTextOk = Named<Text>("taskStateTextOk");
    taskStateTextFail = Named<Text>("taskStateTextFail");
    taskOverGetText = Named<Text>("taskOverGetText");
    MissionState = Named<Image>("MissionState");
    restartLvModeBt = Named<Button>("restartLvModeBt");
    backLvModeMenu = Named<Button>("backLvModeMenu");
    nowLevelName = Prefs::GetString("LevelName");
    if (GameObject* p = FindWithTag("Player")) player = p->Get<Move>();
    // The hunted kind stands out on the map, so "find and kill" can be done.
    if (const Level* level = LevelFor(nowLevelName))
        if (Minimap* map = FindOfType<Minimap>()) map->highlight = level->tag;
}

void LevelModeTarget::Update() {
    const Level* level = LevelFor(nowLevelName);
    if (!level) return;
    if (Text* line = taskNotice.Get()) line->text = level->objective;
    // The counter stays at 1 or more after the kill, so canDo is what keeps the next frame from
    // paying again.
    if (this->*level->counter >= 1 && canDo) {
        Show(taskStateTextOk.Get(), true);
        Show(MissionState.Get(), true);
        AddGold(Reward);
        canDo = false;
    }
    Fail();
}

void LevelModeTarget::AddGold(int var) {
    // The sum saturates, so a very large balance stops at the limit instead of wrapping to a
    // negative one.
    Prefs::SetInt("GameCredits", SaturatedSum(Prefs::GetInt("GameCredits"), var));
    RequestVideo();
}

void LevelModeTarget::Fail() {
    const Level* level = LevelFor(nowLevelName);
    Move* controller = player.Get();
    // A single kill of the target is enough to block the failure, even if the player dies
    // afterwards.
    if (!level || !controller || !controller->isFirstDie || this->*level->counter != 0) return;
    Show(taskOverGetText.Get(), false);
    Show(taskStateTextFail.Get(), true);
    Show(MissionState.Get(), true);
    // This runs again each frame while the failure holds, so a volume raised elsewhere in the
    // meantime is set back to zero.
    AudioListener::SetVolume(0);
    RequestVideo();
}

void LevelModeTarget::RequestVideo() {
    if (isPlay) return;
    if (ADManager* ads = ADManager::instacne.Get()) ads->ShowFullScreanVideo();
    // Set even when there is no ADManager, so a run makes one attempt and does not retry on later
    // frames.
    isPlay = true;
}

void LevelModeTarget::Bind(Binder& b) {
    b.Field("killBearAmount", &LevelModeTarget::killBearAmount);
    b.Field("killPigAmount", &LevelModeTarget::killPigAmount);
    b.Field("killDearAmount", &LevelModeTarget::killDearAmount);
    b.Field("killBullAmount", &LevelModeTarget::killBullAmount);
    b.Field("killGoatAmount", &LevelModeTarget::killGoatAmount);
    b.Field("killWolfAmount", &LevelModeTarget::killWolfAmount);
    b.Field("nowLevelName", &LevelModeTarget::nowLevelName);
    b.Field("canDo", &LevelModeTarget::canDo);
    b.Field("isPlay", &LevelModeTarget::isPlay);
    b.Operation("AddGold", &LevelModeTarget::AddGold);
    b.Operation("Fail", &LevelModeTarget::Fail);
}

}  // namespace prowl
