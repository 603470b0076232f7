// GameSession: one run of the game, which every front end (desktop window, headless run,
// scenario, screenshot, an app host) drives.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "platform/AdvertService.h"
#include "platform/Clock.h"
#include "platform/HostActivity.h"
#include "platform/PictureDownload.h"
#include "platform/PlayerSettings.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"

namespace prowl {

/// What a front end chooses for its session. Anything left empty gets the quiet default.
struct SessionParts {
    std::unique_ptr<PreferencesStore> prefs;   ///< empty: a fresh in-memory store
    std::unique_ptr<HostActivity> host;        ///< empty: the desktop host, which reaches no one
    std::unique_ptr<AdvertService> adverts;    ///< empty: no adverts
    std::unique_ptr<UrlOpener> urls;           ///< empty: a recorder that opens nothing
    std::unique_ptr<PictureDownloader> pictures;  ///< empty: scripted pictures, no network
    std::unique_ptr<AudioDevice> audio;        ///< empty: silent audio
    /// Set: the game's clock starts at this time and moves with the frames; empty: system time.
    std::optional<DateTime> clock;
    uint64_t seed = 1;
    /// Scene preparation runs inline instead of on a worker thread, so a run is the same
    /// every time (headless runs, scenarios, screenshots).
    bool prepareInline = false;
    int surfaceWidth = 1280, surfaceHeight = 720;
    /// The built-in player drives the predator of every scene that has one (Autoplay).
    bool autoplay = false;
    /// The player's settings: the session draws its texts in their language (the catalog is
    /// loaded from the catalog folder) and mixes music and effects at their volumes; the
    /// front end applies the window's.
    PlayerSettings settings;
};

/// Owns the world and, for its lifetime, the process-wide facades behaviours call
/// (`Prefs::GetInt`, `Host::Activity`, `Adverts::Service`, `Urls::Open`, `Pictures::Download`,
/// `Clock::Now`, `Settings::Player`, `Time::DeltaTime`): it installs the front end's choices when it starts and puts the
/// defaults back when it ends, so sessions one after another in one process see nothing of
/// each other. The game's scenes, templates and control layout are registered into its
/// world at start.
///
/// Main thread only, except PostHostCall.
class GameSession {
public:
    explicit GameSession(SessionParts parts);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The front end's renderer (none: nothing is drawn), installed before Start so the
    /// first scene is built with it in place.
    template <typename Renderer>
    Renderer& InstallRenderer(std::unique_ptr<Renderer> renderer) {
        return world_->InstallService(std::move(renderer));
    }
    /// Opens the start scene at once, as the game's start would (content/flow/StartUp.h);
    /// false (with an error line) for an unknown name.
    bool Start(std::string_view scene);

    /// One frame of `seconds` of real time: the host's posted calls are delivered in its
    /// step 1, hook failures are logged and the frame goes on, and the clock moves with it.
    /// Does nothing while suspended.
    void Tick(float seconds);
    /// Focus lost or the app paused: sound pauses and time is held until Resume (Tick
    /// runs no frame meanwhile). Calls posted meanwhile wait for the first frame after.
    void Suspend();
    void Resume();
    bool Suspended() const { return suspended_; }
    /// The drawing surface has a new size in pixels (window resized, device rotated).
    void SurfaceChanged(int width, int height);

    /// Queues a call of the host for the first active object named `object`: delivered in
    /// step 1 of the next frame, after every call posted before it. Safe from any thread.
    void PostHostCall(std::string object, std::string method, std::optional<std::string> argument = std::nullopt);
    /// The host asked the game to end (the desktop host's answer to the request to exit):
    /// the front end stops after the frame and closes the session. Safe from any thread.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    World& GetWorld() { return *world_; }

private:
    std::unique_ptr<World> world_;
    bool suspended_ = false;
    bool audioPausedBefore_ = false;
    std::atomic<bool> quitRequested_{false};
};

}  // namespace prowl
