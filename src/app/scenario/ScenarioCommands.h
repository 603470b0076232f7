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

/// A frame time a run can be played with: finite, from 0.0001 s (ten thousand frames a
/// second of play, and still above 0 as a float) to 1 s.
bool IsFrameTime(const std::string& text);
/// The longest `seconds` step, a day of play: longer ones would not end in any useful time.
inline constexpr double MaxScenarioSeconds = 86400;

/// Checks a command's words (name and argument kinds) without running it.
bool CheckScenarioCommand(const std::vector<std::string>& words, std::string& error);
/// Plays a checked command.
StepResult PlayScenarioCommand(ScenarioRunner& runner, const std::vector<std::string>& words);

}  // namespace prowl
