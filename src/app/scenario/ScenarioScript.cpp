// Reading scenario files into commands.
#include "app/scenario/ScenarioScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/scenario/ScenarioCommands.h"

namespace prowl {

// Turns scenario text into checked commands. LoadScenarioFile reads the whole file and passes it
// to ParseScenarioText, which splits each line into words here and has CheckScenarioCommand vet
// them before storing the command. The first bad line ends parsing with a "file:line: reason"
// error and no script, so a scenario is never half loaded.
bool SplitScenarioLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A # starts a comment only where a word would begin: `a #b` gives one word, `a`, while
        // `a#b` stays whole.
        if (i >= n || line[i] == '#') break;
        std::string word;
        // Quotes let a word hold spaces or #. The closing quote ends the word even with no space
        // after it, so `"a"b` gives `a` and `b`.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // Here i is already past the backslash, so the bounds test must come before
                    // reading line[i].
                    if (i >= n || (line[i] != '"' && line[i] != '\\')) {
                        error = "bad escape in quoted text (only \\\" and \\\\)";
                        return false;
                    }
                    c = line[i++];
                }
                word += c;
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Reached for `""` too, so an empty quoted word still counts as an argument.
        words.push_back(std::move(word));
    }
    return true;
}

ScenarioParseResult ParseScenarioText(const std::string& file, const std::string& text) {
    ScenarioParseResult result;
    ScenarioScript script;
    script.file = file;
    std::istringstream in(text);
    std::string line, error;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++number;
        ScenarioCommand cmd;
        cmd.line = number;
        if (!SplitScenarioLine(line, cmd.words, error)) {
            result.error = file + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        if (cmd.words.empty()) continue;
        if (!CheckScenarioCommand(cmd.words, error)) {
            result.error = file + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        script.commands.push_back(std::move(cmd));
    }
    // Set only once every line has passed.
    result.script = std::move(script);
    return result;
}

ScenarioParseResult LoadScenarioFile(const std::string& path) {
    auto failed = [&](const char* why) {
        ScenarioParseResult r;
        r.error = path + ":0: " + why;
        return r;
    };
    // A directory opens as a stream that reads nothing, which would pass as an empty scenario.
    std::error_code ec;
    // With ec this reports errors without throwing; a missing path gives false and fails at the
    // open below.
    if (std::filesystem::is_directory(path, ec)) return failed("is a directory, not a scenario file");
    std::ifstream f(path);
    if (!f) return failed("cannot read the scenario file");
    std::stringstream ss;
    ss << f.rdbuf();
    if (f.bad()) return failed("cannot read the scenario file");
    return ParseScenarioText(path, ss.str());
}

}  // namespace prowl
