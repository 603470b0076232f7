// DrinkListener: the drink button: hold it 2 s, then the drink bar fills, and a full bar fills thirst.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Animator;
class Image;

/// On the drink button, which the player controller shows only while the animal stands in
/// water. Holding it (a pointer, or the control kit's "drinkButton" from a key) plays the
/// eating pose; after `e` seconds the drink bar fills at `speed` per second, and every frame
/// it is full the thirst bar is filled. Letting go empties the drink bar and starts over, and
/// so does leaving the water: the button is deactivated and the drink ends with it, so a
/// later return needs a new press.
class DrinkListener : public Behaviour {
    PROWL_COMPONENT(DrinkListener, Behaviour)
public:
    /// The control-kit button that holds the drink button from the keyboard or a pad.
    static constexpr std::string_view KitButton = "drinkButton";

    Ref<Image> drinkBar;
    float speed = 0.2f;          ///< drink bar fill per second once drinking has begun
    Ref<Image> thrProgress;      ///< the thirst stat bar
    Ref<Animator> anm;           ///< the player animal's, found through the tag "Player"
    bool isDrink = false;        ///< the button is held (the drinking task reads it)
    float s = 0;                 ///< seconds held
    float e = 2;                 ///< seconds of holding before the bar starts to fill
    bool isLongStart = false;
    bool isplayerPreesDown = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& ev) override;
    void OnPointerUp(const PointerEvent& ev) override;
    static void Bind(Binder& b);

private:
    void Press();
    void Release();
    void FollowKit();
    void LongPress();
    void SetEat(bool on);

    // Summed in double: single-precision sums of 1/60 s reach 7 s a frame late.
    double held_ = 0;
    double filled_ = 0;
    bool kitHolds_ = false;   // the kit button's hold is the one drinking now
};

}  // namespace prowl
