// The game session: the world, the facades it installs, and the frame it drives.
#include "app/GameSession.h"

#include "app/Catalogs.h"
#include "content/Content.h"
#include "content/controls/ControlLayout.h"
#include "content/flow/StartUp.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/autoplay/Autoplay.h"
#include "platform/AdvertService.h"
#include "platform/HostActivity.h"
#include "platform/Preferences.h"
#include "platform/UnsavedRetry.h"

namespace prowl {

// Sets up the process-wide facades and one World, drives its frames, and takes it all down again.
// The constructor installs the facades before it builds the world and its services; the destructor
// cuts off the host, then drops the world, then restores the defaults. In between, Tick moves the
// world and the clock together, and calls from the host wait in the world's queue.
GameSession::GameSession(SessionParts parts) {
    Prefs::Install(std::move(parts.prefs));
    Host::Install(std::move(parts.host));
    Adverts::Install(std::move(parts.adverts));
    Urls::Install(std::move(parts.urls));
    Pictures::Install(std::move(parts.pictures));
    if (parts.clock) Clock::Set(*parts.clock);
    else Clock::UseSystem();
    Debug::SetEnabled(true);

    world_ = std::make_unique<World>();
    World& world = *world_;
    world.Rng().Seed(parts.seed);
    world.Scenes().SetPrepareInline(parts.prepareInline);
    if (parts.audio) world.Service<AudioSystem>().SetDevice(std::move(parts.audio));
    world.Service<AudioSystem>().SetMixVolumes(static_cast<float>(parts.settings.musicVolume),
                                               static_cast<float>(parts.settings.effectsVolume));
    // Language and volumes must be read before the next statement moves parts.settings away.
    world.Service<UISystem>().SetCatalog(LoadCatalog(parts.settings.language));
    Settings::Install(std::move(parts.settings));
    SurfaceChanged(parts.surfaceWidth, parts.surfaceHeight);
    RegisterContent();
    ApplyControlLayout(world.Service<Input>());
    // Both callbacks capture this, so the destructor has to disconnect them.
    Host::Activity().Connect({[this](std::string object, std::string method, std::optional<std::string> argument) {
                                  PostHostCall(std::move(object), std::move(method), std::move(argument));
                              },
                              [this] { RequestQuit(); }});
    // A store that keeps progress in a file retries what the disk refused; others ignore it.
    world.Service<UnsavedRetry>();
    world.Service<PictureDeliveries>();
    world.Service<UnopenedUrlToasts>();
    if (parts.autoplay) Autoplay::Install(world, parts.seed);
}

GameSession::~GameSession() {
    Host::Activity().Connect({});
    // Goes while the session's own facades are still installed, so code that runs during the
    // world's destruction still finds them.
    world_.reset();
    // What the next session (or the next test) finds: the defaults, as at process start.
    Prefs::Install(nullptr);
    Host::Install(nullptr);
    Adverts::Install(nullptr);
    Urls::Install(nullptr);
    Pictures::Install(nullptr);
    Settings::Install({});
    Clock::UseSystem();
    Debug::SetEnabled(true);
}

bool GameSession::Start(std::string_view scene) { return OpenScene(*world_, scene); }

void GameSession::Tick(float seconds) {
    if (suspended_) return;
    world_->Frame(seconds);
    // Advances after the frame, so code in the frame sees the time at its start when the clock was
    // set.
    Clock::Advance(seconds);
}

void GameSession::Suspend() {
    // A second Suspend must not reach the lines below: it would record the session's own pause as
    // the earlier state, and Resume would leave the sound paused.
    if (suspended_) return;
    suspended_ = true;
    AudioSystem& audio = world_->Service<AudioSystem>();
    audioPausedBefore_ = audio.Paused();
    audio.SetPaused(true);
}

void GameSession::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    // Puts back the state from before Suspend, so audio that was already paused stays paused.
    world_->Service<AudioSystem>().SetPaused(audioPausedBefore_);
}

void GameSession::SurfaceChanged(int width, int height) {
    // An empty surface, such as 0x0, leaves the last good size in place.
    if (width <= 0 || height <= 0) {
        Debug::Warn("session: ignoring a surface of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    world_->Service<UISystem>().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void GameSession::PostHostCall(std::string object, std::string method, std::optional<std::string> argument) {
    world_->QueueCall(std::move(object), std::move(method), std::move(argument));
}

}  // namespace prowl
