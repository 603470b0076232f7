// The command line of the prowl executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace prowl {

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;       ///< frames to run (headless default 600; screenshot default 60)
    float dt = 1.0f / 60.0f;          ///< frame time of headless runs
    uint64_t seed = 1;
    std::string scene;                ///< start scene; empty: the default one
    std::string prefsPath;            ///< empty: the user's data directory
    bool freshPrefs = false;          ///< in-memory store
    std::string hostConfig;           ///< desktop host settings; empty: the user's config directory
    std::string settings;             ///< the player's settings; empty: the user's config directory
    std::string language;             ///< language code; empty: the settings' (default "zh")
    std::string scenario;             ///< scenario file to play
    std::string screenshot;           ///< PNG to write, then exit
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool autoplay = false;            ///< the built-in player drives the predator
};

struct ParsedCommandLine {
    Options options;
    std::string error;  ///< empty when the command line is good
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace prowl
