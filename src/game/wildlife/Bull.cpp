// Bull: its row of the kind table and its experience field.
#include "game/wildlife/Bull.h"

namespace prowl {

Bull::Bull() : Animal(WildKind::Bull, bulldieExp) {}

void Bull::Bind(Binder& b) { b.Field("bulldieExp", &Bull::bulldieExp); }

}  // namespace prowl
