// The application: command line and preferences, then the front end that drives the session.
#include "app/Application.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "app/SettingsFile.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "platform/CurlPictureDownloader.h"
#include "platform/DesktopHost.h"
#include "platform/HouseAdverts.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferences.h"

#if PROWL_HAS_DESKTOP
#include "app/desktop/DesktopRun.h"
#endif

namespace prowl {
namespace {

// Turns the command line into a SessionParts and hands it to one front end. RunApplication answers
// bad arguments and the help request before it opens a store or a host. It then fills the parts,
// partly through the two helpers above it, and moves them into the headless or the desktop run,
// whose result becomes the exit status.
std::unique_ptr<PreferencesStore> OpenPreferences(const Options& o) {
    if (o.freshPrefs) return std::make_unique<MemoryPreferences>();
    std::optional<std::string> path = o.prefsPath.empty() ? DefaultPreferencesPath() : std::optional(o.prefsPath);
    if (!path) {
        Debug::Warn("prefs: no data directory found; progress is kept for this run only");
        return std::make_unique<MemoryPreferences>();
    }
    return std::make_unique<SqlitePreferences>(*path);
}

std::unique_ptr<HostActivity> OpenDesktopHost(const Options& o) {
    // A path given on the command line wins over the default one; with neither, the host gets
    // default-constructed settings.
    std::optional<std::string> path = o.hostConfig.empty() ? DefaultHostSettingsPath() : std::optional(o.hostConfig);
    return std::make_unique<DesktopHost>(path ? LoadDesktopHostSettings(*path) : DesktopHostSettings{});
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
    SessionParts parts;
    parts.prefs = OpenPreferences(o);
    parts.host = OpenDesktopHost(o);
    parts.adverts = std::make_unique<HouseAdverts>();
    parts.pictures = std::make_unique<CurlPictureDownloader>();
    parts.seed = o.seed;
    parts.autoplay = o.autoplay;
    parts.settings = RunSettings(o);
    // A scenario runs headless even without --headless. With --headless and --screenshot but no
    // scenario, control goes on to the desktop run, which takes the screenshot path.
    if (!o.scenario.empty() || (o.headless && o.screenshot.empty())) return RunHeadless(std::move(parts), o);
#if PROWL_HAS_DESKTOP
    DesktopOptions desktop;
    desktop.width = o.width;
    desktop.height = o.height;
    // Taken from the combined settings, not from the options, and read before parts is moved away
    // below.
    desktop.fullscreen = parts.settings.fullscreen;
    desktop.startScene = o.scene.empty() ? DefaultStartScene() : o.scene;
    desktop.screenshotPath = o.screenshot;
    // Frame 60 unless --frames says otherwise: --frames 10 gives 10.
    desktop.screenshotFrame = o.frames.value_or(60);
    return RunDesktop(std::move(parts), desktop);
#else
    std::cerr << "prowl: this build has no desktop window; run with --headless\n";
    return 2;
#endif
}

}  // namespace prowl
