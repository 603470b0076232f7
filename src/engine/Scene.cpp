// Scene: spawning into the scene being built.
#include "engine/Scene.h"

#include "engine/World.h"

namespace prowl {

GameObject& Scene::Spawn(std::string name, GameObject* parent) { return world_.Spawn(std::move(name), parent); }

GameObject& Scene::Instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    return world_.Instantiate(t, position, rotation, parent);
}

}  // namespace prowl
