// GameMenuHandler: the mission scene's menu: objective, pause, restart, next, back, and its sliders.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// The sliders start from StaticClass and write back to it every frame; the music value is
/// this object's source volume (the town's music plays on it) and the sensitivity × 4 is
/// the aiming speed of the main camera's orbit. Scene loads are immediate.
class GameMenuHandler : public Behaviour {
    PROWL_COMPONENT(GameMenuHandler, Behaviour)
public:
    static constexpr float AimingSpeedPerSensitivity = 4;

    Ref<GameObject> pauseMenu;
    Ref<GameObject> objectiveScreen;
    Ref<GameObject> music;        ///< the music slider, 0 to 1
    Ref<GameObject> sensitivity;  ///< the sensitivity slider, 0 to 1
    /// Where "MainMenu" and the last "Next" lead.
    std::string menuScene = "Menu";

    void Awake() override;
    void Update() override;
    /// "ObjectiveOK", "Pause", "Resume", "Restart", "Next", "MainMenu"; "Game1" .. "Game3"
    /// do nothing.
    void OnButton(std::string_view name);
    static void Bind(Binder& b);
};

}  // namespace prowl
