// Registration of every scene and template.
#include "content/Content.h"

#include "content/menu/MenuScene.h"
#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxScene.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/ShowcaseScene.h"
#include "content/wildlife/WildlifeContent.h"
#include "engine/SceneManager.h"

namespace prowl {

void RegisterContent() {
    RegisterSandbox();
    RegisterShowcase();
    RegisterPlayerContent();
    RegisterWildlifeContent();
    RegisterGameScenes();
    RegisterMenuContent();
}

std::string DefaultStartScene() {
    for (const char* name : {"GameScene", "Showcase", "Sandbox"})
        if (SceneManager::IsRegistered(name)) return name;
    return "Sandbox";
}

}  // namespace prowl
