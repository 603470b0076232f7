// "GameScene" and "LevelMode".
#include "content/scenes/GameScenes.h"

#include <array>
#include <utility>
#include <string>

#include "content/offers/OfferContent.h"
#include "content/player/PlayerContent.h"
#include "content/scenes/TaskTemplates.h"
#include "content/ui/UiKit.h"
#include "content/sound/SoundKit.h"
#include "content/wildlife/WildlifeContent.h"
#include "content/world/Landscape.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/host/AdvertMoment.h"
#include "game/modes/GenerateTasks.h"
#include "game/modes/LevelModeTarget.h"
#include "game/modes/LvFinal.h"
#include "game/player/Battle.h"
#include "game/player/DeathPanelLines.h"
#include "game/player/Move.h"
#include "game/presentation/FloatingNumbers.h"
#include "game/wildlife/RandomSpawn.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Assembles the two playable scenes on one shared world. BuildWildWorld lays the landscape, places
// the player on it, then adds the bite, the ambience and the animal spawner, and hands back a rig
// of pointers. BuildGameScene puts the task generator on top; BuildLevelMode adds a goal line and
// a result panel whose buttons call LvFinal. PrepareWorld runs the art preparation and reports
// load progress, and RegisterGameScenes ties it to both scenes.
const Color Panel{0.08f, 0.1f, 0.09f, 0.85f};
const Color Accent = Color::Rgb(236, 170, 60);

// The bite: the predator's mouth carries Battle and the source its cries play on.
void ArmTheBite(GameObject& predator) {
    GameObject* mouth = predator.FindChild("Mouth");
    // A model without a mouth only costs the bite: the warning is logged and the rest of the world
    // is still built.
    if (!mouth) {
        Debug::Warn("GameScene: the predator has no Mouth; it cannot bite");
        return;
    }
    const SoundKit& kit = WildSounds();
    // Play-on-awake is off so that the source stays silent until a cry is asked for.
    mouth->Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    mouth->Add<Battle>([&](Battle& b) {
        b.bear = kit.Get("cry_bear");
        b.pig = kit.Get("cry_pig");
        b.wolf = kit.Get("cry_wolf");
        b.goat = kit.Get("cry_goat");
        b.bull = kit.Get("cry_bull");
        // The field is spelled "dear" while the sound's name is "cry_deer"; both spellings are
        // needed as they stand.
        b.dear = kit.Get("cry_deer");
    });
}

// Outdoors: the tune and the wind with its birds, both under the effects.
void Ambience(Scene& s) {
    GameObject& ambience = s.Spawn("Ambience");
    // Each track gets its own AudioSource on the same object, so the two loop side by side at
    // separate volumes.
    for (const auto& track : {std::pair{"music", 0.35f}, std::pair{"ambient", 0.5f}})
        ambience.Add<AudioSource>([&](AudioSource& a) {
            a.SetClip(WildSounds().Get(track.first));
            a.SetLoop(true);
            a.SetVolume(track.second);
            // The pair holds a plain char pointer, so the string_view makes this compare the text
            // and not the addresses. Only the tune is flagged as music; the wind is not.
            a.SetMusic(track.first == std::string_view("music"));
        });
}

void BuildGameScene(Scene& s) {
    BuildWildWorld(s);
    // Tasks show on the left under the stat bars, beneath the HUD's panels.
    GameObject& canvas = UiCanvas(s.GetWorld(), "TaskCanvas", 9);
    // The size matches the 280 by 92 card that BuildPanel makes, so a card fits the anchor
    // exactly.
    GameObject& anchor = UiElement(canvas, "sonPos", {0, 1}, {170, -215}, {280, 92});
    s.Spawn("TaskGenerator").Add<GenerateTasks>([&](GenerateTasks& g) { g.sonPos = anchor; });
}

void BuildLevelMode(Scene& s) {
    // The rig is kept because the fail reason below needs the predator's Move.
    WildWorldRig rig = BuildWildWorld(s);
    GameObject& manager = s.Spawn("LevelManager");
    // This reference is what both result buttons are bound to further down.
    LvFinal& final = manager.Add<LvFinal>();
    manager.Add<LevelModeTarget>();

    // The goal under the level bar, narrow enough to leave the need tags beside their bars.
    GameObject& line = UiCanvas(s.GetWorld(), "ObjectiveCanvas", 9);
    GameObject& notice = UiElement(line, "taskNotice", {0.5f, 1}, {0, -88}, {440, 40});
    UiLabel(notice, "", 30, TextAlign::MiddleCenter, Accent);

    // The result panel sits over everything, the HUD's own panels included.
    GameObject& top = UiCanvas(s.GetWorld(), "ResultCanvas", 20);
    GameObject& panel = UiElement(top, "MissionState", {0.5f, 0.5f}, {0, 0}, {580, 400});
    UiPicture(panel, "rounded", Panel);
    panel.Add<AdvertMoment>();
    // Scale zero keeps the panel in the scene but out of sight. Both titles are also scaled to
    // zero on their own and share one spot, so showing a result means scaling up the panel and
    // just one title.
    panel.SetLocalScale(0.0f);
    GameObject& ok = UiElement(panel, "taskStateTextOk", {0.5f, 0.5f}, {0, 140}, {500, 60});
    UiLabel(ok, "任务完成！", 44, TextAlign::MiddleCenter, Color::Rgb(130, 230, 120));
    ok.SetLocalScale(0.0f);
    GameObject& fail = UiElement(panel, "taskStateTextFail", {0.5f, 0.5f}, {0, 140}, {500, 60});
    UiLabel(fail, "任务失败", 44, TextAlign::MiddleCenter, Color::Rgb(240, 90, 80));
    fail.SetLocalScale(0.0f);
    GameObject& reason = UiElement(panel, "FailReason", {0.5f, 0.5f}, {0, 88}, {540, 34});
    UiLabel(reason, "", 24, TextAlign::MiddleCenter, Color::Rgb(255, 160, 140));
    // The lambda captures the local rig by reference, but only the Move found through it is
    // stored, so nothing here depends on the rig after the build.
    reason.Add<DeathReason>([&](DeathReason& d) { d.player = rig.predator->Get<Move>(); });
    GameObject& reward = UiElement(panel, "taskOverGetText", {0.5f, 0.5f}, {0, 35}, {500, 50});
    // The amount is read from LevelModeTarget::Reward, so the label follows when that constant
    // changes.
    UiLabel(reward, "+" + std::to_string(LevelModeTarget::Reward) + " 金币", 34, TextAlign::MiddleCenter, Accent);
    // The two buttons sit 260 apart and are 220 wide, which leaves a gap of 40. Get<Button>() is
    // used without a check, so UiCaptionButton has to return an object that carries a Button.
    UiCaptionButton(panel, "restartLvModeBt", {-130, -110}, {220, 70}, "再来一次", Accent).Get<Button>()->BindOperation(final, "Restart");
    UiCaptionButton(panel, "backLvModeMenu", {130, -110}, {220, 70}, "返回菜单", Accent).Get<Button>()->BindOperation(final, "BackToMenu");
}

void PrepareWorld(LoadProgress& p) {
    // The result is dropped here; BuildWildWorld asks for the landscape again when the scene is
    // built. The progress values 0.5, 0.7 and 1 only mark finished steps and must keep rising.
    GameLandscape();
    p.Set(0.5f);
    PreparePlayerContent();
    p.Set(0.7f);
    PrepareWildlife();
    p.Set(1);
}

}  // namespace

WildWorldRig BuildWildWorld(Scene& s) {
    const LandscapeArt& land = GameLandscape();
    SpawnLandscape(s, land);
    // The order matters from here on: the player is placed using these start points, and the
    // waters and the bite then need the HUD and predator that PlacePlayer returns. Both are
    // dereferenced unchecked, so they must not be null.
    std::array<GameObject*, 3> starts = SpawnStartPoints(s, land);
    PlayerRig player = PlacePlayer(s, starts);
    MapWaters(*player.hud, land);
    ArmTheBite(*player.predator);
    Ambience(s);
    PlaceNoticeIconsInGame(s);
    s.Spawn("FloatingNumbers").Add<FloatingNumbers>();

    WildWorldRig rig;
    rig.predator = player.predator;
    rig.hud = player.hud;
    rig.gameManager = player.gameManager;
    rig.spawner = &s.Spawn("AnimalSpawner");
    rig.spawner->Add<RandomSpawn>([](RandomSpawn& r) {
        // The spawner holds template names and not objects, so the names must match registered
        // templates by the time it spawns.
        r.bear = WildTemplateName(WildKind::Bear);
        r.pig = WildTemplateName(WildKind::Pig);
        r.wolf = WildTemplateName(WildKind::Wolf);
        r.goat = WildTemplateName(WildKind::Goat);
        r.bull = WildTemplateName(WildKind::Bull);
        r.dear = WildTemplateName(WildKind::Deer);
    });
    return rig;
}

void RegisterGameScenes() {
    RegisterTaskTemplates();
    SceneManager::Register({"GameScene", BuildGameScene, PrepareWorld});
    SceneManager::Register({"LevelMode", BuildLevelMode, PrepareWorld});
}

}  // namespace prowl
