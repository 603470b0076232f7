// Registration of every scene and template.
#include "content/Content.h"

#include "content/menu/MenuScene.h"
#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxScene.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/ShowcaseScene.h"
#include "content/wildlife/WildlifeContent.h"

namespace prowl {

void RegisterContent() {
    RegisterSandbox();
    RegisterShowcase();
    RegisterPlayerContent();
    RegisterWildlifeContent();
    RegisterGameScenes();
    RegisterMenuContent();
}

std::string DefaultStartScene() { return "Menu"; }

}  // namespace prowl
