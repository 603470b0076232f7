// DrinkHoldBar: the wait's share of the drink's hold, read from the drink button every frame.
#include "game/player/DrinkHoldBar.h"

#include "engine/ui/Image.h"
#include "game/player/DrinkListener.h"

namespace prowl {

// After the listener's own Update or before it, the bar is at most a frame behind the hold.
void DrinkHoldBar::Update() {
    const DrinkListener* drink = listener.Get();
    Image* image = fill.Get();
    if (!drink || !image) return;
    image->SetFillAmount(drink->e > 0 ? drink->s / drink->e : 0.0f);
}

void DrinkHoldBar::Bind(Binder&) {}

}  // namespace prowl
