// The main menu's art: portraits through the software rasteriser, a meadow patch, its plants.
#include "content/menu/MenuArt.h"

#include <cmath>
#include <future>

#include "content/art/Noise.h"
#include "content/flow/LevelTargets.h"
#include "content/art/Portrait.h"
#include "content/art/Terrain.h"
#include "content/player/Predator.h"
#include "content/sound/SoundKit.h"
#include "content/world/AnimalArt.h"
#include "engine/SceneAssets.h"
#include "game/modes/Menu.h"

namespace prowl {
namespace {

// Makes the menu's portraits, meadow, plants and tune and keeps them as one MenuArt in the current
// scene's assets. GetMenuArt asks SceneAssets for it and runs Make when it is not there yet;
// PrepareMenu does this first, so the panels built later find the art ready. Make builds the
// pictures and meshes on the calling thread while a second task builds the music, then hands the
// pictures and meshes over for upload. MenuGroundHeight is the one source of height for both the
// terrain samples and the plants' feet, so a change to it moves both together.
constexpr int GroundSamples = 31;
constexpr float GroundCell = 2;
constexpr uint32_t GroundSeed = 91;
// No water in the set; the level only sets where the ground reads as grass, not sand or rock.
constexpr float WaterLevel = -1;
constexpr int PortraitWidth = 192, PortraitHeight = 128;

SpriteHandle Portrait(std::string name, const ModelNode& model, float yaw) {
    PortraitView view;
    view.yaw = yaw;
    return Sprite::FromPixels(std::move(name), PortraitWidth, PortraitHeight,
                              RenderPortrait(model, PortraitWidth, PortraitHeight, view));
}

// Samples go in row by row, x running fastest, centred on the origin: 31 samples 2 units apart
// span 60 units, so index 0 lies at -30, 15 at 0 and 30 at 30. The ridge in MenuGroundHeight
// reaches its full height at that far edge; a smaller grid would cut it off.
Heightfield MeadowField() {
    std::vector<float> heights;
    const float half = (GroundSamples - 1) * GroundCell * 0.5f;
    for (int iz = 0; iz < GroundSamples; ++iz)
        for (int ix = 0; ix < GroundSamples; ++ix) {
            float x = static_cast<float>(ix) * GroundCell - half, z = static_cast<float>(iz) * GroundCell - half;
            heights.push_back(MenuGroundHeight(x, z));
        }
    return Heightfield(GroundSamples, GroundSamples, GroundCell, std::move(heights), WaterLevel);
}

// Trees close behind the animal and to the sides, rocks and grass around its feet.
std::vector<MenuArt::Plant> Plants() {
    struct Spot {
        PropKind kind;
        uint32_t variant;
        float x, z, yaw, scale;
    };
    // Spots carry no height: it is looked up from x and z at placement, so a plant can be moved
    // here without touching anything else.
    const Spot spots[] = {
        {PropKind::Broadleaf, 0, -6, 9, 20, 1.0f},  {PropKind::Pine, 1, 5, 14, 0, 1.1f},
        {PropKind::Birch, 2, 9, 7, 40, 0.9f},       {PropKind::Pine, 0, -14, 18, 70, 1.2f},
        {PropKind::Broadleaf, 2, 16, 20, 10, 1.1f}, {PropKind::Pine, 2, -2, 24, 30, 1.3f},
        {PropKind::Birch, 0, -11, 6, 80, 0.8f},     {PropKind::Rock, 1, 2.2f, 1.6f, 30, 0.6f},
        {PropKind::Rock, 0, -3.4f, 3.5f, 70, 0.9f}, {PropKind::Rock, 2, 6, 4, 10, 1.2f},
    };
    std::vector<MenuArt::Plant> plants;
    // Finds the group for a kind and variant by its first placement, as a group holds just one
    // such pair, or builds the mesh for a new one. A new group is empty and cannot be found again
    // until the caller adds a placement. Use the returned reference at once: the next call may
    // grow the vector and move its elements.
    auto plant = [&](PropKind kind, uint32_t variant) -> MenuArt::Plant& {
        for (MenuArt::Plant& p : plants)
            if (!p.placements.empty() && p.placements.front().kind == kind && p.placements.front().variant == variant) return p;
        MenuArt::Plant& p = plants.emplace_back();
        p.mesh = std::make_shared<const Mesh>(BuildProp(kind, variant));
        p.castShadows = kind != PropKind::GrassTuft;
        return p;
    };
    for (const Spot& s : spots)
        plant(s.kind, s.variant).placements.push_back({s.kind, s.variant, {s.x, MenuGroundHeight(s.x, s.z), s.z}, s.yaw, s.scale});
    // The 70 tufts share three meshes, in groups of 24, 23 and 23.
    for (int i = 0; i < 70; ++i) {
        // Tuft i draws x at index 2i and z at 2i + 1, so no index serves twice and the two
        // coordinates stay independent.
        const float x = SeededRange(GroundSeed, 2 * i, -12, 12), z = SeededRange(GroundSeed, 2 * i + 1, -4, 12);
        const uint32_t variant = static_cast<uint32_t>(i % 3);
        // Steps of 47 degrees wrapped at 360 give each tuft a different turn: tuft 8 gets 376 -
        // 360 = 16.
        plant(PropKind::GrassTuft, variant).placements.push_back({PropKind::GrassTuft, variant, {x, MenuGroundHeight(x, z), z},
                                                                  static_cast<float>(i * 47 % 360), 1.0f});
    }
    return plants;
}

MenuArt Make(SceneAssets& assets) {
    MenuArt art;
    // The tune takes as long as the pictures: it is made beside them.
    std::future<std::shared_ptr<const AudioClip>> music = std::async(std::launch::async, [] { return SoundKit::Build("menu_music"); });
    for (size_t i = 0; i < art.skinPortraits.size(); ++i)
        art.skinPortraits[i] = Portrait("skin" + std::to_string(i + 1), PredatorSkinModel(static_cast<int>(i)), 25);
    // A level value without a target keeps an empty handle here, so the portraits stay in step
    // with the button order.
    for (size_t i = 0; i < art.levelPortraits.size(); ++i)
        if (auto target = LevelTargetOf(Menu::DefaultValues[i]))
            art.levelPortraits[i] = Portrait(std::string(target->value), AnimalArtFor(target->kind).model, 30);
    art.ground = std::make_shared<const Mesh>(BuildTerrainMesh(MeadowField()));
    art.plants = Plants();
    // Waits for the tune if it is still being built; an exception thrown while building it comes
    // out here.
    art.music = music.get();
    for (const SpriteHandle& picture : art.skinPortraits) assets.Upload(picture);
    for (const SpriteHandle& picture : art.levelPortraits) assets.Upload(picture);
    assets.Upload(art.ground);
    for (const MenuArt::Plant& plant : art.plants) assets.Upload(plant.mesh);
    return art;
}

}  // namespace

// The ridge adds nothing up to z = 14, 3 units at 22 and the full 6 from 30 on.
float MenuGroundHeight(float x, float z) {
    // A gentle swell, and a ridge far behind the animal so the horizon sits above the trees' feet.
    return 0.5f * FractalNoise(x * 0.08f, z * 0.08f, GroundSeed, 3) + 6 * SmoothStep(14, 30, z);
}

const MenuArt& GetMenuArt() {
    SceneAssets& assets = SceneAssets::Current();
    return assets.GetOrMake<MenuArt>([&] { return Make(assets); });
}

}  // namespace prowl
