// "PlayerTest": the landscape, three spawn points and the player rig.
#include "content/player/PlayerTestScene.h"

#include <array>
#include <string>

#include "content/player/PlayerContent.h"
#include "content/player/PlayerHud.h"
#include "content/world/Landscape.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

void BuildPlayerTest(Scene& s) {
    const LandscapeArt& land = GameLandscape();
    SpawnLandscape(s, land);
    std::array<GameObject*, 3> starts = SpawnStartPoints(s, land);
    PlayerRig rig = PlacePlayer(s, starts);
    MapWaters(*rig.hud, land);
    ShowEatPrompt(*rig.hud);
    // The coins are a test gift: never into the player's own save.
    if (!Prefs::HasKey("FuHuoBi") && !Prefs::Store().Persistent()) {
        Prefs::SetInt("FuHuoBi", 3);
        Debug::Log("PlayerTest: three revival coins to try the revival with");
    }
}

}  // namespace

void RegisterPlayerTestScene() {
    SceneManager::Register({"PlayerTest", BuildPlayerTest, [](LoadProgress& p) {
                                GameLandscape();
                                p.Set(0.7f);
                                PreparePlayerContent();
                                p.Set(1);
                            }});
}

}  // namespace prowl
