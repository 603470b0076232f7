// DrinkListener: the drink button: hold it 2 s, then the drink bar fills, and a full bar fills thirst.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Animator;
class Image;

/// On the drink button, which the player controller shows only while the animal stands in
/// water. Holding it plays the eating pose; after `e` seconds the drink bar fills at `speed`
/// per second, and every frame it is full the thirst bar is filled. Letting go empties the
/// drink bar and starts over. Leaving the water hides the button and keeps these fields.
class DrinkListener : public Behaviour {
    PROWL_COMPONENT(DrinkListener, Behaviour)
public:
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
    void OnPointerDown(const PointerEvent& ev) override;
    void OnPointerUp(const PointerEvent& ev) override;
    static void Bind(Binder& b);

private:
    void LongPress();
    void SetEat(bool on);
};

}  // namespace prowl
