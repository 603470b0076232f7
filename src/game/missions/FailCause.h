// FailCause: what a failure zone tells the game-over panel about how the mission was lost.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Text;

/// Beside `levelfail` on a failure zone: at each entry of the object tagged "Player" it
/// writes `reason` ("掉进了河里") into `label`, the game-over panel's line under its title.
class FailCause : public Behaviour {
    PROWL_COMPONENT(FailCause, Behaviour)
public:
    std::string reason;
    Ref<Text> label;

    void OnTriggerEnter(Collider& other) override;
    static void Bind(Binder& b);
};

}  // namespace prowl
