// AnimalHP: its row of the kind table and its experience field.
#include "game/wildlife/AnimalHP.h"

namespace prowl {

AnimalHP::AnimalHP() : Animal(WildKind::Bear, beardieExp) {}

void AnimalHP::Bind(Binder& b) { b.Field("beardieExp", &AnimalHP::beardieExp); }

}  // namespace prowl
