// StartHeldLoad: how every loader begins its scene load, with the switch held back.
#pragma once

#include <memory>
#include <string_view>

#include "engine/SceneManager.h"

namespace prowl {

/// Starts the asynchronous load of `scene` (the new scene replaces the loaded ones) with its
/// activation held back, so the loader decides when the switch happens. Null, after the
/// scene manager's error line, when no scene has that name.
std::shared_ptr<AsyncOperation> StartHeldLoad(std::string_view scene);

}  // namespace prowl
