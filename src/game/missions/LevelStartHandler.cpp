// LevelStartHandler: the two characters placed at the start point.
#include "game/missions/LevelStartHandler.h"

#include "engine/GameObject.h"

namespace prowl {

void LevelStartHandler::Start() {
    GameObject* start = playerposition.Get();
    if (!start) return;
    for (const Ref<GameObject>& player : {myplayer, myplayer1})
        if (GameObject* p = player.Get()) p->SetPosition(start->Position());
}

}  // namespace prowl
