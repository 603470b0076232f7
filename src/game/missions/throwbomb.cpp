// throwbomb: the carried bombs by mission, the entry's win or button, and the throw.
#include "game/missions/throwbomb.h"

#include "engine/Template.h"
#include "engine/World.h"
#include "game/flow/StaticClass.h"

namespace prowl {

// Missions are told apart by StaticClass::levelIndex alone: Start arranges what is visible for
// that number, Entered then either schedules the win or offers the button, and throwthebumb
// finishes by scheduling the win itself.
void throwbomb::Start() {
    const int mission = StaticClass::levelIndex;
    if (mission == 2 || mission == 3) {
        ShowObject(goatbumb, true);
        ShowObject(goatbumb1, true);
    }
    if (mission == 5) {
        if (GameObject* named = Find("Throwbumb")) named->SetActive(false);
        ShowObject(throwbtn, false);
    }
}

void throwbomb::Entered() {
    if (StaticClass::levelIndex == 2)
        Invoke("gamewin", EntryWinDelay);
    else
        ShowObject(throwbtn, true);
}

void throwbomb::throwthebumb() {
    // A template that fails to load costs only the flying bomb: the carried ones are still hidden
    // and the win still comes.
    if (const Template* bomb = Templates::Load(throwingbumb)) Instantiate(*bomb, Object().Position());
    ShowObject(goatbumb, false);
    ShowObject(goatbumb1, false);
    ShowObject(throwbtn, false);
    Invoke("gamewin", ThrowWinDelay);
}

void throwbomb::Bind(Binder& b) {
    b.Field("throwingbumb", &throwbomb::throwingbumb);
    b.Operation("throwthebumb", &throwbomb::throwthebumb);
}

}  // namespace prowl
