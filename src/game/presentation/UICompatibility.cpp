// UICompatibility: the kit setting switched.
#include "game/presentation/UICompatibility.h"

#include "engine/World.h"
#include "engine/input/Input.h"

namespace prowl {

// Passes the choice on to the control kit reached through the world's Input service; the component
// keeps no copy of it.
void UICompatibility::SetCompatibility(bool value) { GetWorld().Service<Input>().Kit().SetMouseAsTouch(value); }

void UICompatibility::Bind(Binder& b) { b.Operation("SetCompatibility", &UICompatibility::SetCompatibility); }

}  // namespace prowl
