// AnimalDieLogic: the once-only death report.
#include "game/wildlife/AnimalDieLogic.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/modes/LevelModeTarget.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/Wolf.h"

namespace prowl {
namespace {

// Start gathers whichever kinds share the object, and Update passes each to Report every frame.
// All six calls share canDo, so the first dead animal found closes it and one object adds at most
// one kill.
template <typename T>
void Report(const Ref<T>& animal, int& counter, bool& canDo) {
    const T* a = animal.Get();
    // An empty handle or a living animal returns before canDo is touched, so kinds not on this
    // object don't use up the report.
    if (!a || !a->isDie || !canDo) return;
    counter += 1;
    canDo = false;
}

}  // namespace

void AnimalDieLogic::Start() {
    GameObject& self = Object();
    bear = self.Get<AnimalHP>();
    pig = self.Get<Pig>();
    dear = self.Get<Dear>();
    goat = self.Get<Goat>();
    bull = self.Get<Bull>();
    wolf = self.Get<Wolf>();
    lmt = FindOfType<LevelModeTarget>();
    // Without an objective there is nothing to report for the rest of the scene.
    if (!lmt) SetEnabled(false);
}

void AnimalDieLogic::Update() {
    LevelModeTarget* target = lmt.Get();
    // Start checks for the objective only once, so the handle is tested again each frame.
    if (!target) return;
    Report(bear, target->killBearAmount, canDo);
    Report(pig, target->killPigAmount, canDo);
    Report(dear, target->killDearAmount, canDo);
    Report(goat, target->killGoatAmount, canDo);
    Report(wolf, target->killWolfAmount, canDo);
    Report(bull, target->killBullAmount, canDo);
}

void AnimalDieLogic::Bind(Binder& b) { b.Field("canDo", &AnimalDieLogic::canDo); }

}  // namespace prowl
