// DrinkListener: press, hold and release of the drink button, by pointer or control kit.
#include "game/player/DrinkListener.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/input/ControlKit.h"
#include "engine/ui/Image.h"
#include "game/player/StatBars.h"

namespace prowl {
namespace {

// A sum within this of a mark has reached it: frame times are single-precision.
constexpr double Tolerance = 1e-6;

}  // namespace

void DrinkListener::Start() {
    if (GameObject* player = FindWithTag("Player")) anm = player->GetInChildren<Animator>();
    StatBars::Set(drinkBar.Get(), 0);
}

void DrinkListener::OnPointerDown(const PointerEvent&) { Press(); }

void DrinkListener::OnPointerUp(const PointerEvent&) { Release(); }

// Leaving the water hides the button: the drink ends there, not on the way back.
void DrinkListener::OnDisable() {
    if (isplayerPreesDown || isDrink) Release();
}

void DrinkListener::Press() {
    isplayerPreesDown = true;
    isDrink = true;
}

void DrinkListener::Release() {
    StatBars::Set(drinkBar.Get(), 0);
    isLongStart = false;
    isplayerPreesDown = false;
    s = 0;
    held_ = 0;
    filled_ = 0;
    SetEat(false);
    isDrink = false;
}

void DrinkListener::Update() {
    FollowKit();
    LongPress();
    // A full drink bar tops thirst up again every frame it stays full.
    if (StatBars::Fill(drinkBar.Get()) >= 1) StatBars::Add(thrProgress.Get(), 1);
}

// A key held when the button appears (the animal walked into the water with it down) has to
// be pressed anew: only a press starts a drink, and the key's release ends only its own.
void DrinkListener::FollowKit() {
    const ControlKit& kit = ControlKit::Current();
    if (kit.ButtonPressed(KitButton) && !isplayerPreesDown) {
        Press();
        kitHolds_ = true;
    } else if (kitHolds_ && !kit.ButtonHeld(KitButton)) {
        kitHolds_ = false;
        if (isplayerPreesDown) Release();
    }
}

void DrinkListener::LongPress() {
    if (!isplayerPreesDown) return;
    SetEat(true);
    const float dt = Time::DeltaTime();
    held_ += dt;
    s = static_cast<float>(held_);
    if (held_ + Tolerance >= e) {
        isLongStart = true;
        filled_ = std::min(1.0, filled_ + static_cast<double>(speed) * dt);
        if (filled_ + Tolerance >= 1) filled_ = 1;
        StatBars::Set(drinkBar.Get(), static_cast<float>(filled_));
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
