// Wolf: its row of the kind table and its experience field.
#include "game/wildlife/Wolf.h"

namespace prowl {

Wolf::Wolf() : Animal(WildKind::Wolf, wolfdieExp) {}

void Wolf::Bind(Binder& b) { b.Field("wolfdieExp", &Wolf::wolfdieExp); }

}  // namespace prowl
