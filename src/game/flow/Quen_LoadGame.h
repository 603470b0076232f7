// Quen_LoadGame: the host-gated loader that holds its scene until the host has finished starting.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"

namespace prowl {

/// Loads `NeedLoadSceneName` from its first frame. Every frame a counter climbs by one toward
/// the load's progress in percent (100 from 0.9 on), so at least 100 frames pass however fast
/// the load is; the switch is released when the counter is 100 and the host bridge's isInit
/// is set. A host that never finishes its start-up keeps this screen up for good.
class Quen_LoadGame : public Behaviour {
    PROWL_COMPONENT(Quen_LoadGame, Behaviour)
public:
    static constexpr std::string_view TAG = "Quen_LoadGame: ";

    Ref<Slider> slider;              ///< optional; shows the target in whole percent, 0 to 100
    std::string NeedLoadSceneName;   ///< set in the scene
    std::shared_ptr<AsyncOperation> async_operation;  ///< empty until the load starts
    int curProgressVaule = 0;

    void Start() override;
    void Update() override;
    static void Bind(Binder& b);

private:
    Routine LoadScene(std::string scene_name);

    bool reportedNoBridge_ = false;
};

}  // namespace prowl
