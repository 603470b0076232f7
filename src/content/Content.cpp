// Registration of every scene and template.
#include "content/Content.h"

#include "content/sandbox/SandboxScene.h"
#include "content/showcase/ShowcaseScene.h"
#include "engine/SceneManager.h"

namespace prowl {

void RegisterContent() {
    RegisterSandbox();
    RegisterShowcase();
}

std::string DefaultStartScene() {
    for (const char* name : {"GameScene", "Showcase", "Sandbox"})
        if (SceneManager::IsRegistered(name)) return name;
    return "Sandbox";
}

}  // namespace prowl
