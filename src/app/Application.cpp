// The application: command line, preferences, then the headless or the windowed run.
#include "app/Application.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferences.h"

namespace prowl {
namespace {

void InstallPreferences(const Options& o) {
    if (o.freshPrefs) {
        Prefs::Install(std::make_unique<MemoryPreferences>());
        return;
    }
    std::optional<std::string> path = o.prefsPath.empty() ? DefaultPreferencesPath() : std::optional(o.prefsPath);
    if (!path) {
        Debug::Warn("prefs: no data directory found; progress is kept for this run only");
        Prefs::Install(std::make_unique<MemoryPreferences>());
        return;
    }
    Prefs::Install(std::make_unique<SqlitePreferences>(*path));
}

}  // namespace

int RunApplication(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "prowl: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::cout << UsageText();
        return 0;
    }
    InstallPreferences(o);
    RegisterContent();
    if (o.headless || !o.scenario.empty()) return RunHeadless(o);
    std::cerr << "prowl: the desktop window is not part of this build yet; run with --headless\n";
    return 2;
}

}  // namespace prowl
