// FloatingNumbers: health and experience compared with the last frame, labels where they changed.
#include "game/presentation/FloatingNumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/Wolf.h"

namespace prowl {

namespace {

// Lookup by type finds each kind on its own.
template <typename... Kinds>
std::vector<Animal*> AnimalsOf() {
    std::vector<Animal*> all;
    (
        [&] {
            // The comma fold runs this loop once per kind, in the order the kinds are listed.
            for (Kinds* animal : FindAllOfType<Kinds>()) all.push_back(animal);
        }(),
        ...);
    return all;
}

}  // namespace

void FloatingNumbers::Update() {
    // Watches of animals that are gone are dropped first, so the search below compares only live
    // ones.
    std::erase_if(watched_, [](const Watched& w) { return !w.animal; });
    for (Animal* animal : AnimalsOf<Dear, Pig, Goat, Bull, Wolf, AnimalHP>()) {
        auto it = std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.animal.Get() == animal; });
        if (it == watched_.end()) {
            // The first sight only records a baseline and floats nothing; an animal whose
            // experience is already paid starts as paid. push_back may invalidate `it`, so the
            // loop moves on at once.
            watched_.push_back({animal, animal->Hp, !animal->canAddPlayerExp});
            continue;
        }
        // A fall from 50 to 37.4 is 12.6 and shows as "-13". A rise in health gives a negative
        // number and no label.
        const long lost = std::lround(it->hp - animal->Hp);
        if (lost > 0) Float(*animal, "-" + std::to_string(lost), DamageColor);
        // Taken over after rises too, so the next loss is measured from the healed value.
        it->hp = animal->Hp;
        // The flag turning false is read as the payment; `expPaid` then stays true, so the label
        // floats once per watched animal.
        if (!it->expPaid && !animal->canAddPlayerExp) {
            it->expPaid = true;
            Float(*animal, "+" + std::to_string(animal->DieExp()) + " 经验", ExperienceColor);
        }
    }
}

void FloatingNumbers::Float(const Animal& animal, const std::string& text, Color color) {
    const Template* label = Templates::Load(labelTemplate);
    if (!label) return;
    GameObject& o = Instantiate(*label, animal.Object().Position() + Vec3{0, height, 0});
    // Many float at once: each is numbered, and its parts carry its name ("FloatingLabel7Label").
    o.SetName(labelTemplate + std::to_string(++floated_));
    for (GameObject* part : o.Children()) part->SetName(o.Name() + part->Name());
    // An instance without a Text still appears, just without the number.
    if (Text* t = o.GetInChildren<Text>()) {
        t->text = text;
        t->color = color;
    }
}

void FloatingNumbers::Bind(Binder& b) {
    b.Field("labelTemplate", &FloatingNumbers::labelTemplate);
    b.Field("height", &FloatingNumbers::height);
}

}  // namespace prowl
