// GameMenuHandler: the slider values both ways, the camera's aiming speed and the button table.
#include "game/missions/GameMenuHandler.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/flow/StaticClass.h"
#include "game/missions/HostMethods.h"
#include "game/missions/OrbitCamera.h"

namespace prowl {
namespace {

// Keeps the mission menu's sliders and StaticClass in step and turns button names into changes of
// time, panels and scene. Awake fills the sliders from StaticClass; from then on Update reads them
// back and passes the values to this object's audio source and the main camera's orbit. OnButton
// compares the name with a chain of literals, and a name outside it changes nothing. StaticClass
// carries the mission number and the car count across scene loads.
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* object = o.Get()) object->SetActive(shown);
}

Slider* SliderOf(const Ref<GameObject>& o) { return o ? o->Get<Slider>() : nullptr; }

}  // namespace

void GameMenuHandler::Awake() {
    // Without this, the first Update would write the sliders' initial positions over the stored
    // settings.
    if (Slider* s = SliderOf(music)) s->SetValue(StaticClass::music);
    if (Slider* s = SliderOf(sensitivity)) s->SetValue(StaticClass::sensitivity);
}

void GameMenuHandler::Update() {
    if (Slider* s = SliderOf(music)) StaticClass::music = s->Value();
    if (Slider* s = SliderOf(sensitivity)) StaticClass::sensitivity = s->Value();
    if (AudioSource* source = Object().Get<AudioSource>()) source->SetVolume(StaticClass::music);
    // A sensitivity of 0.5 gives 0.5 × 4 = 2 on both axes.
    if (GameObject* camera = FindWithTag("MainCamera"))
        if (OrbitCamera* orbit = camera->Get<OrbitCamera>())
            orbit->horizontalAimingSpeed = orbit->verticalAimingSpeed = StaticClass::sensitivity * AimingSpeedPerSensitivity;
}

void GameMenuHandler::OnButton(std::string_view name) {
    SceneManager& scenes = GetWorld().Scenes();
    if (name == "ObjectiveOK") {
        Time::SetScale(1);
        Show(objectiveScreen, false);
    } else if (name == "Pause") {
        Time::SetScale(0);
        Show(pauseMenu, true);
        // The host call stands last, so a HostCallError finds time already stopped and the panel
        // up.
        CallHostMethod("Move");
    } else if (name == "Resume") {
        Time::SetScale(1);
        Show(pauseMenu, false);
    } else if (name == "Restart") {
        StaticClass::carsdestroyed = 0;
        Time::SetScale(1);
        scenes.LoadScene("Game");
        CallHostMethod("Move");
    } else if (name == "Next") {
        StaticClass::carsdestroyed = 0;
        Time::SetScale(1);
        if (StaticClass::levelIndex > 9) {
            scenes.LoadScene(menuScene);
        } else {
            // Raised before the load, because LevelMasterHandler::Start in the new scene reads it
            // to pick the mission: 9 becomes 10, while 10 has gone to the menu above.
            ++StaticClass::levelIndex;
            scenes.LoadScene("Game");
        }
    } else if (name == "MainMenu") {
        StaticClass::carsdestroyed = 0;
        Time::SetScale(1);
        scenes.LoadScene(menuScene);
    }
}

void GameMenuHandler::Bind(Binder& b) {
    b.Field("menuScene", &GameMenuHandler::menuScene);
    b.Operation("OnButton", &GameMenuHandler::OnButton);
}

}  // namespace prowl
