// DisclaimerHandler: the one-time disclaimer, its second panel and the warning, answered by named buttons.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace prowl {

/// The first frame opens `disclaimer` unless "disclaimerdone" holds exactly 1. Every button of
/// the three panels calls OnButton with its own object name; an answer writes the keys
/// "disclaimerdone", "disclaimeryes" and "disclaimerno". Declining the second panel only opens
/// the warning, so leaving the game there brings the disclaimer back at the next launch.
/// Each panel is shown and hidden by activating its object.
class DisclaimerHandler : public Behaviour {
    PROWL_COMPONENT(DisclaimerHandler, Behaviour)
public:
    Ref<GameObject> disclaimer;
    Ref<GameObject> disclaimer2;
    Ref<GameObject> warning;

    void Start() override;
    void activatedisclaimer();
    /// Names are matched exactly, case included; any other name does nothing.
    void OnButton(std::string_view name);
    /// The privacy-policy button: no effect.
    void privacypolicy();

    static void Bind(Binder& b);
};

}  // namespace prowl
