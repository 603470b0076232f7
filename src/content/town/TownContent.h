// The rampage mode's content: the scenes "MissionMenu" and "Game" and the town's templates.
#pragma once

namespace prowl {

void RegisterTownContent();

}  // namespace prowl
