// LoadingHandler: the mission menu's timed loader of the town scene "Game".
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace prowl {

/// Sits on the mission menu's loading panel and shows nothing itself. Its first frame (the
/// panel's first activation) starts the load of "Game"; 3 seconds of game time later the
/// switch is released, and it follows as soon as the load is ready (at once if it is).
/// Deactivating the panel before then ends the wait, and the load stays held.
class LoadingHandler : public Behaviour {
    PROWL_COMPONENT(LoadingHandler, Behaviour)
public:
    static constexpr float Wait = 3;

    std::shared_ptr<AsyncOperation> async;  ///< the pending load of "Game"; empty until the first frame

    void Start() override;

private:
    Routine LoadWait();
};

}  // namespace prowl
