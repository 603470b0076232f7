// Scenario commands that drive input: the control kit, the keyboard and UI pointers.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace prowl {

class ScenarioRunner;

struct InputCommandSpec {
    std::vector<std::string> keyword;
    std::string pattern;
    /// Returns the empty text on success, otherwise why the step could not be done.
    std::function<std::string(ScenarioRunner&, const std::vector<std::string>&)> play;
};

std::vector<InputCommandSpec> ScenarioInputCommands();

}  // namespace prowl
