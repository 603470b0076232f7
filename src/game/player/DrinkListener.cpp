// DrinkListener: press, hold and release of the drink button.
#include "game/player/DrinkListener.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/player/StatBars.h"

namespace prowl {

void DrinkListener::Start() {
    if (GameObject* player = FindWithTag("Player")) anm = player->GetInChildren<Animator>();
    StatBars::Set(drinkBar.Get(), 0);
}

void DrinkListener::OnPointerDown(const PointerEvent&) {
    isplayerPreesDown = true;
    isDrink = true;
}

void DrinkListener::OnPointerUp(const PointerEvent&) {
    StatBars::Set(drinkBar.Get(), 0);
    isLongStart = false;
    isplayerPreesDown = false;
    s = 0;
    SetEat(false);
    isDrink = false;
}

void DrinkListener::Update() {
    LongPress();
    // A full drink bar tops thirst up again every frame it stays full.
    if (StatBars::Fill(drinkBar.Get()) >= 1) StatBars::Add(thrProgress.Get(), 1);
}

void DrinkListener::LongPress() {
    if (!isplayerPreesDown) return;
    SetEat(true);
    const float dt = Time::DeltaTime();
    s += dt;
    if (s >= e) {
        isLongStart = true;
        StatBars::Add(drinkBar.Get(), speed * dt);
    }
}

void DrinkListener::SetEat(bool on) {
    if (Animator* animator = anm.Get()) animator->SetBool("eat", on);
}

void DrinkListener::Bind(Binder& b) {
    b.Field("speed", &DrinkListener::speed);
    b.Field("isDrink", &DrinkListener::isDrink);
    b.Field("s", &DrinkListener::s);
    b.Field("e", &DrinkListener::e);
    b.Field("isLongStart", &DrinkListener::isLongStart);
    b.Field("isplayerPreesDown", &DrinkListener::isplayerPreesDown);
}

}  // namespace prowl
