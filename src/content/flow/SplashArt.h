// The start-up screens' backdrop: a painted still of the landscape at dusk.
#pragma once

#include "engine/ui/Sprite.h"

namespace prowl {

/// 960 × 540 pixels, made once per scene that shows it, from SceneAssets::Current().
SpriteHandle SplashPicture();
/// Makes the picture into the assets of the scene being prepared (off the main thread for
/// an asynchronous load) and marks it for upload before the scene shows.
void PrepareSplash();

}  // namespace prowl
