// FirstLoad: the start-up scene's loader: 2 seconds of splash, then the eased load of "Menu".
#pragma once

#include "engine/Routine.h"
#include "game/flow/EasedLoader.h"

namespace prowl {

/// Its bar and label are set in the scene. It runs only in a scene named "FirstLoad"; in any
/// other the bar stays at 0, nothing loads and the label keeps its scene text.
class FirstLoad : public EasedLoader {
    PROWL_COMPONENT(FirstLoad, EasedLoader)
public:
    static constexpr float SplashSeconds = 2;

    void Start() override;

private:
    Routine WaitSplash();
};

}  // namespace prowl
