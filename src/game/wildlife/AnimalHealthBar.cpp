// AnimalHealthBar: when the bar shows, and its fill.
#include "game/wildlife/AnimalHealthBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "game/wildlife/Animal.h"

namespace prowl {

// Start takes the present health and fill width as full and hides the bar; LateUpdate turns the
// share left into visibility, fill width and fill position.
void AnimalHealthBar::Start() {
    if (Animal* a = Object().Get<Animal>()) {
        animal_ = a;
        full_ = a->Hp;
    }
    if (const Billboard* f = fill.Get()) fillWidth_ = f->size.x;
    if (GameObject* b = bar.Get()) b->SetActive(false);
}

float AnimalHealthBar::Share() const {
    const Animal* a = animal_.Get();
    // Without an animal or a positive full value it reports 1, which also avoids dividing by zero.
    return a && full_ > 0 ? std::clamp(a->Hp / full_, 0.0f, 1.0f) : 1.0f;
}

void AnimalHealthBar::LateUpdate() {
    GameObject* shown = bar.Get();
    const Animal* a = animal_.Get();
    if (!shown || !a) return;
    float share = Share();
    bool hurt = !a->isDie && share > 0 && share < 1;
    if (shown->ActiveSelf() != hurt) shown->SetActive(hurt);
    Billboard* left = fill.Get();
    if (!hurt || !left) return;

    if (!camera_) camera_ = FindWithTag(Camera::MainTag);
    Vec3 right = camera_ ? camera_->Right() : Object().Right();
    // Full width 2 at share 0.25 becomes 0.5, and the centre moves 2 * 0.75 * 0.5 = 0.75 left, so
    // the fill's left edge stays put on the bar.
    left->size.x = fillWidth_ * share;
    // The fill shrinks toward the bar's left end as the camera sees it.
    left->Object().SetPosition(shown->Position() - right * (fillWidth_ * (1 - share) * 0.5f));
}

void AnimalHealthBar::Bind(Binder& b) { b.ReadOnly("share", &AnimalHealthBar::Share); }

}  // namespace prowl
