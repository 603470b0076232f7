// Scene: what a scene builder is handed; it reads like a list of objects.
#pragma once

#include <string>

#include "engine/Math.h"

namespace prowl {

class GameObject;
class World;
struct Template;

class Scene {
public:
    Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    World& GetWorld() const { return world_; }
    /// A new active object of this scene (hooks run when the builder returns).
    GameObject& Spawn(std::string name, GameObject* parent = nullptr);
    /// A template's hierarchy placed in this scene.
    GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation = {}, GameObject* parent = nullptr);

private:
    World& world_;
    std::string name_;
};

}  // namespace prowl
