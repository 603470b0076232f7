// Pig: its row of the kind table and its experience field.
#include "game/wildlife/Pig.h"

namespace prowl {

Pig::Pig() : Animal(WildKind::Pig, pigdieExp) {}

void Pig::Bind(Binder& b) { b.Field("pigdieExp", &Pig::pigdieExp); }

}  // namespace prowl
