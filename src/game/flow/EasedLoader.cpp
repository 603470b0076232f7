// EasedLoader: the eased bar, its label and the release at 100; the two menu loaders.
#include "game/flow/EasedLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/flow/HeldLoad.h"

namespace prowl {
namespace {

// The loading screens' bar and label objects; "rogressbar" is spelled so in their scenes.
template <typename T>
Ref<T> FindOn(std::string_view name, std::string_view loader) {
    // A missing object and one without the component end alike: a log line and an empty handle,
    // with which the loader still runs.
    GameObject* object = Find(name);
    T* found = object ? object->Get<T>() : nullptr;
    if (!found) Debug::Log(std::string(loader) + " no " + std::string(name));
    return Ref<T>(found);
}

}  // namespace

float EasedLoader::Bar() const { return progressBar ? progressBar->Value() : bar_; }

void EasedLoader::SetBar(float value) {
    // Kept even when a slider exists, so Bar has a value to fall back on if the handle is empty.
    bar_ = value;
    if (Slider* bar = progressBar.Get()) bar->SetValue(value);
}

void EasedLoader::Begin(std::string_view home, std::string_view target) {
    SetBar(0);
    // In any other scene `asOp` stays empty, and Update returns before it touches the bar or the
    // label.
    if (GetWorld().Scenes().ActiveSceneName() == home) StartRoutine(AsyncLoad(std::string(target)));
}

Routine EasedLoader::AsyncLoad(std::string scene) {
    asOp = StartHeldLoad(scene);
    if (!asOp) co_return;
    co_await WaitFor(asOp);
}

void EasedLoader::Update() {
    if (!asOp) return;
    targetValue = asOp->Progress() >= 0.9f ? 1.0f : asOp->Progress();
    float bar = Bar();
    if (targetValue != bar) {
        const float t = std::clamp(Time::DeltaTime() * loadSpeed, 0.0f, 1.0f);
        // With a frame of 0.02 s and `loadSpeed` 1, a gap of 0.5 shrinks by 0.01 to 0.49; the
        // clamp keeps a long frame from overshooting the target.
        bar += (targetValue - bar) * t;
        // Easing takes only a share of the gap, so without the snap the bar could hang just under
        // 1; 0.995 truncates to 99, and the release below waits for exactly 100.
        if (std::fabs(bar - targetValue) < 0.01f) bar = targetValue;
        SetBar(bar);
    }
    const int percent = static_cast<int>(Bar() * 100);
    if (Text* label = progressAmount.Get()) label->text = std::to_string(percent) + "%";
    if (percent == 100) asOp->SetAllowSceneActivation(true);
}

void EasedLoader::Bind(Binder& b) {
    b.Field("loadSpeed", &EasedLoader::loadSpeed);
    b.Field("targetValue", &EasedLoader::targetValue);
}

void LoadScene::Start() {
    // Both handles are set before Begin, which writes the starting 0 to the slider.
    progressBar = FindOn<Slider>("rogressbar", "LoadScene");
    progressAmount = FindOn<Text>("progresstext", "LoadScene");
    Begin("Loading", "GameScene");
}

void LoadLvMode::Start() {
    progressBar = FindOn<Slider>("rogressbar", "LoadLvMode");
    progressAmount = FindOn<Text>("progresstext", "LoadLvMode");
    Begin("LoadLvMode", "LevelMode");
}

}  // namespace prowl
