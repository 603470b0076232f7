// Battle: the bite by tag, the hit effect and the cry.
#include "game/player/Battle.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/player/HitMove.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/Wolf.h"

namespace prowl {

void Battle::Start() { adAnimals = Object().Get<AudioSource>(); }

void Battle::OnTriggerEnter(Collider& other) {
    GameObject& o = other.Object();
    // Every test that matches runs; an object carries one tag, so one kind at most bites.
    if (o.CompareTag("bear")) Bite<AnimalHP>(o, bear);
    if (o.CompareTag("pig")) Bite<Pig>(o, pig);
    if (o.CompareTag("wolf")) Bite<Wolf>(o, wolf);
    if (o.CompareTag("goat")) Bite<Goat>(o, goat);
    if (o.CompareTag("bull")) Bite<Bull>(o, bull);
    if (o.CompareTag("dear")) Bite<Dear>(o, dear);
}

template <typename T>
void Battle::Bite(GameObject& animal, const std::shared_ptr<const AudioClip>& cry) {
    T* a = animal.Get<T>();
    if (!a) {
        Debug::Log("Battle " + animal.Name() + " is tagged " + animal.Tag() + " but has no " + std::string(T::TypeName));
        return;
    }
    a->Hurted(atk);
    AudioSource* source = adAnimals.Get();
    if (a->IsDead()) {
        if (source) source->Stop();
        return;
    }
    if (HitMove* effect = animal.GetInChildren<HitMove>()) effect->HitM();
    if (source && cry && !source->IsPlaying()) source->PlayOneShot(cry);
}

void Battle::Bind(Binder& b) { b.Field("atk", &Battle::atk); }

}  // namespace prowl
