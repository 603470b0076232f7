// Battle: the bite by tag, the hit effect, the cry and the re-armed jaws.
#include "game/player/Battle.h"

#include <algorithm>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/player/HitMove.h"
#include "game/player/Move.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/Wolf.h"

namespace prowl {

// Turns trigger contacts and the controller's accepted attacks into the same tag-selected bite. An
// entry bites at once and records the animal with the frame number. After the frame's updates, a
// changed attack counter bites the recorded animals again, except those entered in that frame. The
// counter is copied at the start, so earlier presses go unanswered.
void Battle::Start() {
    adAnimals = Object().Get<AudioSource>();
    if (Move* move = Object().GetInParent<Move>()) {
        controller_ = move;
        attacksSeen_ = move->attacks;
    }
}

// Compares the counter for inequality only, so a jump from 3 to 5 within one frame still gives a
// single round of bites.
void Battle::LateUpdate() {
    Move* move = controller_.Get();
    if (!move || move->attacks == attacksSeen_) return;
    attacksSeen_ = move->attacks;
    std::erase_if(inside_, [](const Held& h) { return !h.animal; });
    const uint64_t frame = Time::FrameCount();
    // A bite may end in a destruction, never in a change of this list: walk a copy anyway.
    std::vector<Held> held = inside_;
    for (const Held& h : held)
        if (GameObject* animal = h.animal.Get(); animal && h.enteredFrame != frame) BiteByTag(*animal);
}

bool Battle::Holds(const GameObject& animal) const {
    return std::any_of(inside_.begin(), inside_.end(), [&](const Held& h) { return h.animal.Get() == &animal; });
}

void Battle::OnTriggerEnter(Collider& other) {
    GameObject& o = other.Object();
    if (!BiteByTag(o)) return;
    // An animal already listed only gets a new frame number. A second entry would make one press
    // bite it twice.
    auto it = std::find_if(inside_.begin(), inside_.end(), [&](const Held& h) { return h.animal.Get() == &o; });
    if (it == inside_.end()) inside_.push_back({Ref<GameObject>(&o), Time::FrameCount()});
    else it->enteredFrame = Time::FrameCount();
}

void Battle::OnTriggerExit(Collider& other) {
    std::erase_if(inside_, [&](const Held& h) { return !h.animal || h.animal.Get() == &other.Object(); });
}

bool Battle::BiteByTag(GameObject& o) {
    // Every test that matches runs (`|`, not `||`); an object carries one tag, so one kind at most bites.
    return BiteIf<AnimalHP>(o, "bear", bear) | BiteIf<Pig>(o, "pig", pig) | BiteIf<Wolf>(o, "wolf", wolf) |
           BiteIf<Goat>(o, "goat", goat) | BiteIf<Bull>(o, "bull", bull) | BiteIf<Dear>(o, "dear", dear);
}

// True means that the tag matched, not that damage was done, so a tagged animal without its T is
// logged yet still held.
template <typename T>
bool Battle::BiteIf(GameObject& animal, const char* tag, const std::shared_ptr<const AudioClip>& cry) {
    if (!animal.CompareTag(tag)) return false;
    T* a = animal.Get<T>();
    if (!a) {
        Debug::Log("Battle " + animal.Name() + " is tagged " + animal.Tag() + " but has no " + std::string(T::TypeName));
        return true;
    }
    a->Hurted(atk);
    AudioSource* source = adAnimals.Get();
    // Read after the damage, so the killing bite and a bite on a carcass both end here, before
    // effect and cry.
    if (a->IsDead()) {
        if (source) source->Stop();
        return true;
    }
    if (HitMove* effect = animal.GetInChildren<HitMove>()) effect->HitM();
    // The source is shared by all animals, so two bitten in one frame do not cry over each other.
    if (source && cry && !source->IsPlaying()) source->PlayOneShot(cry);
    return true;
}

void Battle::Bind(Binder& b) { b.Field("atk", &Battle::atk); }

}  // namespace prowl
