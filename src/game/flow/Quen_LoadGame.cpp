// Quen_LoadGame: the counter, the optional slider and the gate on the host's start-up.
#include "game/flow/Quen_LoadGame.h"

#include "engine/Log.h"
#include "game/flow/HeldLoad.h"
#include "game/host/OrvaPay.h"

namespace prowl {

// Runs a held load behind two gates: the counter has to reach 100 and the host bridge has to
// report that it is ready. Start begins the load through a routine, and Update does nothing until
// `async_operation` is set, so an empty or unknown scene name leaves the counter at 0.
void Quen_LoadGame::Start() {
    if (NeedLoadSceneName.empty()) {
        Debug::Error("需要加载场景名为空");
        return;
    }
    StartRoutine(LoadScene(NeedLoadSceneName));
}

Routine Quen_LoadGame::LoadScene(std::string scene_name) {
    Debug::Log(std::string(TAG) + scene_name);
    async_operation = StartHeldLoad(scene_name);
    if (!async_operation) co_return;
    co_await WaitFor(async_operation);
}

void Quen_LoadGame::Update() {
    if (!async_operation) return;
    const float progress = async_operation->Progress();
    const int target = progress >= 0.9f ? 100 : static_cast<int>(progress * 100);
    if (curProgressVaule < target) ++curProgressVaule;
    // The slider gets the target, not the counter: at progress 0.5 it shows 50 while the counter
    // may still be at 10.
    if (Slider* bar = slider.Get()) bar->SetValue(static_cast<float>(target));
    if (curProgressVaule != 100) return;
    OrvaPay* bridge = OrvaPay::Instance.Get();
    if (!bridge && !reportedNoBridge_) {
        reportedNoBridge_ = true;
        Debug::Log(std::string(TAG) + "no host bridge, so the host's start-up never ends");
    }
    // The counter stays at 100, so this is asked again each frame and a bridge that turns ready
    // late still releases the switch.
    if (bridge && bridge->isInit()) async_operation->SetAllowSceneActivation(true);
}

void Quen_LoadGame::Bind(Binder& b) {
    b.Field("NeedLoadSceneName", &Quen_LoadGame::NeedLoadSceneName);
    b.Field("curProgressVaule", &Quen_LoadGame::curProgressVaule);
}

}  // namespace prowl
