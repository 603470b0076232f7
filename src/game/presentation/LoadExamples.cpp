// LoadExamples: the scene load by name.
#include "game/presentation/LoadExamples.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace prowl {

void LoadExamples::LoadExample(std::string_view level) { GetWorld().Scenes().LoadScene(level); }

void LoadExamples::Bind(Binder& b) { b.Operation("LoadExample", &LoadExamples::LoadExample); }

}  // namespace prowl
