// CurrentMissionCaption: the current mission's number on its button.
#include "game/missions/CurrentMissionCaption.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/flow/StaticClass.h"

namespace prowl {

void CurrentMissionCaption::OnEnable() {
    if (Text* text = caption.Get()) text->text = Line(StaticClass::levelIndex);
}

std::string CurrentMissionCaption::Line(int number) { return fmt::format("进入任务 {}", number); }

}  // namespace prowl
