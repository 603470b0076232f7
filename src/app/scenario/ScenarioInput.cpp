// Scenario commands that drive input (filled in with the control kit).
#include "app/scenario/ScenarioInput.h"

namespace prowl {

std::vector<InputCommandSpec> ScenarioInputCommands() { return {}; }

}  // namespace prowl
