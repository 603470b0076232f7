// The game's start: the objects that outlive every scene, and opening a scene as the start would.
#pragma once

#include <string_view>

namespace prowl {

class World;

/// The host bridge "OrvaPay" (banners on: `isShowNT` "1"), the advertising manager
/// "ADManager" with its advert client and ToastExample, the persistent root
/// "Quen_GameManager", the gift-notice and pop-up managers and the platform's overlay
/// (house adverts, toast), each of which
/// keeps itself across scene changes. "Boot" holds them; a scene opened directly gets
/// them the same way.
void SpawnPersistentPieces(World& world);

/// For a start anywhere but "Boot": unless a bridge already lives, spawns the persistent
/// pieces and runs two empty frames, so the bridge announces itself to the host and the
/// host's answers (the desktop host answers at once) are delivered before the next scene
/// is built; a menu opened next reads the host's switches.
void EnsurePersistentPieces(World& world);

/// Opens `scene` at once as the game's start: "Boot" as it is, any other scene after
/// EnsurePersistentPieces. False (with an error line) for an unknown name.
bool OpenScene(World& world, std::string_view scene);

}  // namespace prowl
