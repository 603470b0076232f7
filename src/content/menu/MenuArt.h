// The main menu's heavy art: skin and animal portraits, the title set's ground and plants, the music.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/art/Props.h"
#include "content/art/Skins.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace prowl {

struct MenuArt {
    /// Skin N's portrait at index N − 1: the predator in that skin.
    std::array<SpriteHandle, SkinCount> skinPortraits;
    /// The target of each level, in button order ("lv1" .. "lv6", Menu::DefaultValues).
    std::array<SpriteHandle, 6> levelPortraits;
    /// The title set: a small rolling meadow with its plants.
    std::shared_ptr<const Mesh> ground;
    struct Plant {
        std::shared_ptr<const Mesh> mesh;
        std::vector<PropPlacement> placements;
        bool castShadows = true;
    };
    std::vector<Plant> plants;
    std::shared_ptr<const AudioClip> music;
};

/// From SceneAssets::Current(): the menu's preparation makes it, possibly off the main
/// thread, and it lives as long as the menu.
const MenuArt& GetMenuArt();

/// The ground height of the title set at (x, z).
float MenuGroundHeight(float x, float z);

}  // namespace prowl
