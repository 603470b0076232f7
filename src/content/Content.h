// The game's content: every scene and template, registered by name at start-up.
#pragma once

#include <string>

namespace prowl {

/// Registers every scene and template into the current world's registries; safe to call
/// more than once.
void RegisterContent();
/// The scene a plain start opens.
std::string DefaultStartScene();

}  // namespace prowl
