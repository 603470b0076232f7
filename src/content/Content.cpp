// Registration of every scene and template.
#include "content/Content.h"

#include "content/sandbox/SandboxScene.h"
#include "engine/SceneManager.h"

namespace prowl {

void RegisterContent() {
    RegisterSandbox();
}

std::string DefaultStartScene() {
    for (const char* name : {"GameScene", "Showcase", "Sandbox"})
        if (SceneManager::IsRegistered(name)) return name;
    return "Sandbox";
}

}  // namespace prowl
