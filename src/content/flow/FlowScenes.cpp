// The start-up and loading scenes.
#include "content/flow/FlowScenes.h"

#include "content/flow/LevelTargets.h"
#include "content/flow/LoadingScreen.h"
#include "content/flow/SplashArt.h"
#include "content/flow/StartUp.h"
#include "content/player/Predator.h"
#include "content/ui/UiKit.h"
#include "content/world/AnimalArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "game/flow/EasedLoader.h"
#include "game/flow/FirstLoad.h"
#include "game/flow/Quen_LoadGame.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// The bars close their gap twice as fast as the loaders' default, so a screen whose data is
// in reads 100 about 2.3 seconds later instead of 4.6.
constexpr float LoadSpeed = 2;

void BuildBoot(Scene& s) {
    SpawnPersistentPieces(s.GetWorld());
    GameObject& canvas = LoadingBackdrop(s, 0.35f, true);
    Slider& bar = LoadingBar(canvas, "slider", 100, {360, 10});
    UiLabel(UiElement(canvas, "BootCaption", {0.5f, 0}, {0, 100}, {600, 36}), "正在启动…", 24);
    s.Spawn("Quen_LoadGame").Add<Quen_LoadGame>([&](Quen_LoadGame& l) {
        l.NeedLoadSceneName = "FirstLoad";
        l.slider = bar;
    });
}

void BuildFirstLoad(Scene& s) {
    GameObject& canvas = LoadingBackdrop(s, 0.15f, true);
    Slider& bar = LoadingBar(canvas, "progressBar", 1);
    Text& label = LoadingLabel(canvas, "progressAmount", "0%");
    HintLine(canvas);
    s.Spawn("FirstLoad").Add<FirstLoad>([&](FirstLoad& f) {
        f.progressBar = bar;
        f.progressAmount = label;
        f.loadSpeed = LoadSpeed;
    });
}

// The loading screens' bar and label are found by their names, as their loaders expect.
void LoadingParts(GameObject& canvas) {
    LoadingBar(canvas, "rogressbar", 1);
    LoadingLabel(canvas, "progresstext", "0%");
    HintLine(canvas);
}

void BuildLoading(Scene& s) {
    GameObject& canvas = LoadingBackdrop(s, 0.45f, false);
    ModelCard(s, canvas, AnimalKind::Predator, "自由模式", "自由狩猎，完成随机任务获得经验");
    LoadingParts(canvas);
    s.Spawn("LoadScene").Add<LoadScene>([](LoadScene& l) { l.loadSpeed = LoadSpeed; });
}

void BuildLoadLvMode(Scene& s) {
    GameObject& canvas = LoadingBackdrop(s, 0.45f, false);
    const std::optional<LevelTarget> target = LevelTargetOf(Prefs::GetString("LevelName"));
    if (target)
        ModelCard(s, canvas, target->kind, "关卡模式", std::string("目标：找到并击杀一只") + target->name);
    LoadingParts(canvas);
    s.Spawn("LoadLvMode").Add<LoadLvMode>([](LoadLvMode& l) { l.loadSpeed = LoadSpeed; });
}

}  // namespace

void RegisterFlowScenes() {
    SceneManager::Register({"Boot", BuildBoot, [](LoadProgress&) { PrepareSplash(); }});
    SceneManager::Register({"FirstLoad", BuildFirstLoad, [](LoadProgress&) { PrepareSplash(); }});
    SceneManager::Register({"Loading", BuildLoading, [](LoadProgress&) {
                                PrepareSplash();
                                UploadModel(SceneAssets::Current(), AnimalArtFor(AnimalKind::Predator).model);
                                PredatorSkinMaterials();
                            }});
    // The level's animal is read from the store when the scene is built, on the main thread.
    SceneManager::Register({"LoadLvMode", BuildLoadLvMode, [](LoadProgress&) { PrepareSplash(); }});
}

}  // namespace prowl
