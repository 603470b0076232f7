// Scenario files: one command per line, `#` comments, words or "double-quoted texts".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace prowl {

struct ScenarioCommand {
    int line = 0;
    std::vector<std::string> words;
};

struct ScenarioScript {
    std::string file;
    std::vector<ScenarioCommand> commands;
};

struct ScenarioParseResult {
    std::optional<ScenarioScript> script;
    std::string error;  ///< "file:line: message" when the file is bad
};

/// Splits one line into words; quoted texts keep their blanks and take \" and \\ escapes.
/// Returns false (with a message) on an unterminated quote or a bad escape.
bool SplitScenarioLine(const std::string& line, std::vector<std::string>& words, std::string& error);

/// Reads and checks a scenario: every command known, with the right count and kinds of
/// arguments. The checks of each command live with the runner's command table.
ScenarioParseResult ParseScenarioText(const std::string& file, const std::string& text);
ScenarioParseResult LoadScenarioFile(const std::string& path);

}  // namespace prowl
