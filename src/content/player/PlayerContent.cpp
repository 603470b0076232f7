// Registration of the player's templates and the rig that places them in a scene.
#include "content/player/PlayerContent.h"

#include "content/player/Predator.h"
#include "content/player/PlayerHud.h"
#include "content/player/PlayerTestScene.h"
#include "content/world/Landscape.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/player/FollowCamera.h"
#include "game/player/PauseKey.h"
#include "game/player/Items.h"
#include "game/player/Minimap.h"
#include "game/player/Move.h"

namespace prowl {

// Joins the predator, its HUD, the keeper object and the camera into one playable rig.
// Registration makes the templates known by name, and PreparePlayerContent makes the art and
// sounds ahead of use. PlacePlayer creates the four objects and wires them, while MapWaters is a
// separate step for scenes with a landscape.
void RegisterPlayerContent() {
    Templates::Register({PredatorTemplate, BuildPredator});
    Templates::Register({PlayerHudTemplate, BuildPlayerHud});
    RegisterPlayerTestScene();
}

// Without a minimap in the HUD this does nothing. It replaces the whole list, and needs the lake
// as the land's first water and the pond as its second.
void MapWaters(GameObject& hud, const LandscapeArt& land) {
    GameObject* map = hud.FindInDescendants("Minimap");
    Minimap* minimap = map ? map->Get<Minimap>() : nullptr;
    if (!minimap) return;
    // The lake is the disc the valley holds; the pond a square sheet, shown as the disc inside it.
    minimap->waters = {{land.waters[0].centre, land.field.GetLake().radius},
                       {land.waters[1].centre, 0.5f * land.waters[1].size.x}};
}

void PreparePlayerContent() {
    PreparePredator();
    // Called for its effect: the clip is made now and kept, so building the HUD finds it ready.
    HudSoundClips();
}

PlayerRig PlacePlayer(Scene& s, std::span<GameObject* const> startPoints) {
    PlayerRig rig;
    // Without start points the predator stands at the origin and StartPos gets nothing from here.
    Vec3 start = startPoints.empty() ? Vec3{} : startPoints.front()->Position();
    rig.predator = &s.Instantiate({PredatorTemplate, BuildPredator}, start);
    Move& move = *rig.predator->Get<Move>();
    for (GameObject* point : startPoints) move.StartPos.push_back(point);

    rig.gameManager = &s.Spawn("GameManager");
    Items& items = rig.gameManager->Add<Items>();

    rig.hud = &s.Instantiate({PlayerHudTemplate, BuildPlayerHud}, {});
    // The wiring writes into Move and Items and looks up HUD objects by name, so the predator, the
    // keeper and the HUD must exist first.
    ConnectPlayerHud(*rig.hud, move, items);
    rig.hud->Add<PauseKey>([&](PauseKey& k) { k.player = move; });

    rig.camera = &s.Spawn("Main Camera");
    rig.camera->SetTag(Camera::MainTag);
    rig.camera->Add<Camera>();
    rig.camera->Add<FollowCamera>([&](FollowCamera& f) { f.target = rig.predator; });
    return rig;
}

}  // namespace prowl
