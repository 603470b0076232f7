// Goat: its row of the kind table and its experience field.
#include "game/wildlife/Goat.h"

namespace prowl {

Goat::Goat() : Animal(WildKind::Goat, goatdieExp) {}

void Goat::Bind(Binder& b) { b.Field("goatdieExp", &Goat::goatdieExp); }

}  // namespace prowl
