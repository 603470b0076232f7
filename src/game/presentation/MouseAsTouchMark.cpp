// MouseAsTouchMark: the colours follow the kit's setting.
#include "game/presentation/MouseAsTouchMark.h"

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace prowl {

void MouseAsTouchMark::Update() {
    const bool on = GetWorld().Service<Input>().Kit().MouseAsTouch();
    if (Image* image = onButton.Get()) image->color = on ? chosen : other;
    if (Image* image = offButton.Get()) image->color = on ? other : chosen;
}

}  // namespace prowl
