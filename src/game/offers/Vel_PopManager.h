// Vel_PopManager: makes the short text pop-ups.
#pragma once

#include <string_view>

#include "game/offers/Vel_Instance.h"

namespace prowl {

class Canvas;
struct Template;

/// The one pop-up manager (see Vel_Instance); the facade Vel_Manager::ShowPop reaches it.
class Vel_PopManager : public Vel_Instance<Vel_PopManager> {
    PROWL_COMPONENT(Vel_PopManager, Vel_Instance<Vel_PopManager>)
public:
    static constexpr std::string_view TAG = "PopManager ";

    /// The pop-up template; it must carry a Quen_PopUI.
    const Template* pfPop = nullptr;

    /// Nothing to prepare.
    void Init() {}
    /// Makes a pop-up under `canvas` showing `str`; nothing without a canvas. A template
    /// without Quen_PopUI is logged and its copy removed.
    void ShowPop(std::string_view str, Canvas* canvas);
};

}  // namespace prowl
