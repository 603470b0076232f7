// GoesUnderPanel: hidden once the panel shows.
#include "game/missions/GoesUnderPanel.h"

#include "engine/World.h"

namespace prowl {

void GoesUnderPanel::Update() {
    if (GameObject* cover = panel.Get(); cover && cover->ActiveInHierarchy()) Object().SetActive(false);
}

}  // namespace prowl
