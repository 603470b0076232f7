// LackGoldsNotice and LowCashHandler: the short gold notices that go away by themselves.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// A notice that is gone 1 second after its first frame. Made under the anchor "lackPos",
/// it keeps the gold-shortage panel shut while it lasts.
class LackGoldsNotice : public Behaviour {
    PROWL_COMPONENT(LackGoldsNotice, Behaviour)
public:
    static constexpr float Seconds = 1;

    void Update() override;

private:
    bool scheduled_ = false;
};

/// A notice that hides itself (deactivates its object) 2 seconds after each time it is
/// shown. It must not wait under "lackPos": hidden, it would still keep the panel shut.
class LowCashHandler : public Behaviour {
    PROWL_COMPONENT(LowCashHandler, Behaviour)
public:
    static constexpr float Seconds = 2;

    void OnEnable() override;
    void OnDisable() override;
    void Disable();

    static void Bind(Binder& b);
};

}  // namespace prowl
