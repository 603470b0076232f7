// pickupfood and dropfood: what each zone shows and hides, and the drop's delayed win.
#include "game/missions/FoodObjectives.h"

namespace prowl {

void pickupfood::Entered() {
    ShowObject(foodongoat, true);
    ShowObject(groundfood, false);
    ShowObject(droppoint, true);
}

void dropfood::Entered() {
    ShowObject(foodongoat, false);
    ShowObject(groundfood, true);
    Invoke("gamewin", WinDelay);
}

}  // namespace prowl
