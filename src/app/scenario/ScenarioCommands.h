// The scenario commands: what each takes, and how each is played.
#pragma once

#include <string>
#include <vector>

namespace prowl {

class ScenarioRunner;

/// What one played command did: expectations pass or fail; other steps fail only when they
/// could not be carried out (a click on an absent element, an unknown scene...).
struct StepResult {
    bool ok = true;
    bool expectation = false;
    std::string what;  ///< the command as written, for the report
    std::string got;   ///< what was found instead, on failure
};

/// Checks a command's words (name and argument kinds) without running it.
bool CheckScenarioCommand(const std::vector<std::string>& words, std::string& error);
/// Plays a checked command.
StepResult PlayScenarioCommand(ScenarioRunner& runner, const std::vector<std::string>& words);

}  // namespace prowl
