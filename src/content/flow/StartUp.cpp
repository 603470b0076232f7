// The persistent pieces and the direct start of a scene.
#include "content/flow/StartUp.h"

#include "content/flow/PlatformOverlay.h"
#include "content/offers/OfferContent.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/flow/Quen_GameManager.h"
#include "game/host/ADManager.h"
#include "game/host/OrvaPay.h"
#include "game/host/ToastExample.h"
#include "platform/HostActivity.h"

namespace prowl {

void SpawnPersistentPieces(World& world) {
    // The desktop shows banners whenever the host hands over addresses.
    world.Spawn(std::string(BridgeObjectName)).Add<OrvaPay>([](OrvaPay& b) { b.isShowNT = "1"; });
    GameObject& adverts = world.Spawn("ADManager");
    AdvertClient& client = adverts.Add<AdvertClient>();
    adverts.Add<ADManager>([&](ADManager& m) { m.example = client; });
    adverts.Add<ToastExample>();
    world.Spawn("Quen_GameManager").Add<Quen_GameManager>();
    SpawnNoticeManagers(world);
    SpawnPlatformOverlay(world);
}

void EnsurePersistentPieces(World& world) {
    if (OrvaPay::Instance) return;
    SpawnPersistentPieces(world);
    world.Frame(0);  // the bridge's first frame: the announcement
    world.Frame(0);  // step 1 delivers what the host answered
}

bool OpenScene(World& world, std::string_view scene) {
    if (scene != "Boot" && world.Scenes().IsRegistered(scene)) EnsurePersistentPieces(world);
    return world.Scenes().SwitchNow(scene);
}

}  // namespace prowl
