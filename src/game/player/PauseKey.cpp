// PauseKey: Escape toggles the pause panel of the player controller.
#include "game/player/PauseKey.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/player/Move.h"

namespace prowl {
namespace {

bool Shown(const Image* panel) { return panel && panel->Object().LocalScale().x > 0; }

// The death panel, or the level's result panel that takes its place, is up.
bool RunOver(const Move& move) {
    const GameObject* death = move.diePic.Get();
    return (death && death->ActiveInHierarchy()) || Shown(move.MissionState.Get());
}

}  // namespace

void PauseKey::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    Move* move = player.Get();
    // Pausing under the death panel would carry a frozen clock into the next run.
    if (!move || RunOver(*move)) return;
    // The pause panel is shown by scale; the key follows what the player sees.
    if (Shown(move->PauseBG.Get())) move->Resume();
    else move->Pause();
}

}  // namespace prowl
