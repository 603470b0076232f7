// ControlButton: an on-screen control-kit button, held while a pointer holds its UI element.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace prowl {

/// Put it on a UI element with a graphic (the button's picture). It holds the kit button
/// named `buttonName`, or the object's name when that is empty ("eatButton"), from a pointer's
/// down until its up, wherever the pointer goes meanwhile; several pointers may hold it.
/// Deactivating or disabling it releases the kit button.
class ControlButton : public Behaviour {
    PROWL_COMPONENT(ControlButton, Behaviour)
public:
    std::string buttonName;

    /// The kit button it feeds.
    std::string ButtonName() const;
    bool IsHeld() const { return !pointers_.empty(); }

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

    static void Bind(Binder& b);

private:
    uint64_t source_ = 0;
    std::string heldName_;   // the name pressed, released under the same name
    std::vector<int> pointers_;
};

}  // namespace prowl
