// "Sandbox": hook loggers, a ticker, a blinking lamp and a ball spawner.
#include "content/sandbox/SandboxScene.h"

#include "content/sandbox/SandboxBehaviours.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace prowl {
namespace {

void BuildSandbox(Scene& s) {
    GameObject& root = s.Spawn("Root");
    root.Add<HookLogger>();
    s.Spawn("Child", &root).Add<HookLogger>();
    GameObject& sleeper = s.Spawn("Sleeper");
    sleeper.SetActive(false);
    sleeper.Add<HookLogger>();
    s.Spawn("Clock").Add<Ticker>();
    GameObject& blinker = s.Spawn("Blinker");
    blinker.Add<Blinker>();
    s.Spawn("Lamp", &blinker).SetTag("lamp");
    s.Spawn("Spawner").Add<BallSpawner>();
}

}  // namespace

void RegisterSandbox() {
    Templates::Register({"SandboxBall", [](GameObject& ball) {
                             ball.SetTag("ball");
                             ball.Add<HookLogger>();
                         }});
    SceneManager::Register({"Sandbox", BuildSandbox, {}});
}

}  // namespace prowl
