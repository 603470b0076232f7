// "Sandbox": hook loggers, a ticker, a blinking lamp and a ball spawner.
#include "content/sandbox/SandboxScene.h"

#include "content/sandbox/SandboxBehaviours.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace prowl {
namespace {

// Builds a scene of small behaviours whose effects show up in the log, and registers it with the
// ball template. The objects run on their own once built, except that the HUD button calls into
// the Clock's Ticker, so the ticker is made first and its reference kept for the binding.
void BuildSandbox(Scene& s) {
    GameObject& root = s.Spawn("Root");
    root.Add<HookLogger>();
    s.Spawn("Child", &root).Add<HookLogger>();
    GameObject& sleeper = s.Spawn("Sleeper");
    sleeper.SetActive(false);
    // The object is already inactive when its logger is added, unlike Root and Child.
    sleeper.Add<HookLogger>();
    Ticker& ticker = s.Spawn("Clock").Add<Ticker>();
    GameObject& blinker = s.Spawn("Blinker");
    blinker.Add<Blinker>();
    s.Spawn("Lamp", &blinker).SetTag("lamp");
    s.Spawn("Spawner").Add<BallSpawner>();
    s.Spawn("Probe").Add<KitProbe>();

    // A small HUD: a button that makes the ticker tick now, and a label.
    GameObject& canvas = s.Spawn("HUD");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>().StretchToParent();
    GameObject& button = s.Spawn("TickBt", &canvas);
    button.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {160, 60}; });
    button.Add<Image>();
    // The operation is found by its text name, so renaming it in Ticker gives no compile error
    // here.
    button.Add<Button>().BindOperation(ticker, "Tick");
    GameObject& label = s.Spawn("Label", &button);
    label.Add<RectTransform>().StretchToParent();
    label.Add<Text>([](Text& t) { t.text = "计时"; });
}

}  // namespace

void RegisterSandbox() {
    Templates::Register({"SandboxBall", [](GameObject& ball) {
                             ball.SetTag("ball");
                             ball.Add<HookLogger>();
                         }});
    // The empty third entry means this scene has no preparation step, unlike those that fill a
    // LoadProgress.
    SceneManager::Register({"Sandbox", BuildSandbox, {}});
}

}  // namespace prowl
