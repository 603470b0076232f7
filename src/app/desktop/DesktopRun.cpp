// The desktop drivers of a game session: the window loop and the offscreen screenshot run.
#include "app/desktop/DesktopRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/OverlayLines.h"
#include "backends/sdl/GlContext.h"
#include "backends/sdl/SdlWindowContext.h"
#include "backends/sdl/audio/OpenAudioDevice.h"
#include "backends/sdl/input/SdlInputFeed.h"
#include "backends/sdl/render/PngWriter.h"
#include "backends/sdl/render/UiPass.h"
#include "content/controls/ControlLayout.h"
#include "content/ui/SpriteArt.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float ScreenshotFrameTime = 1.0f / 60.0f;

// Set while the program's globals are made, just before main: the start-up figure counts from here.
const auto processStart = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

/// SDL initialised for the run's length.
class SdlSession {
public:
    explicit SdlSession(Uint32 flags) : ok_(SDL_Init(flags) == 0) {}
    ~SdlSession() {
        if (ok_) SDL_Quit();
    }
    bool Ok() const { return ok_; }

private:
    bool ok_;
};

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

/// A GL renderer on `context` installed in the session, or nullptr (logged) when none can be made.
GlRenderer* InstallRenderer(GameSession& session, GlContext& context, const RendererSettings& settings) {
    std::string error;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(session.GetWorld(), context, settings, error);
    if (!renderer) {
        Debug::Error("render: " + error);
        return nullptr;
    }
    if (!renderer->HasFont()) Debug::Warn("render: running without text");
    renderer->SetOverlayBackground(PaintedSprite("rounded:14"));
    return &session.InstallRenderer(std::move(renderer));
}

bool KnownScene(const std::string& name) {
    if (SceneManager::IsRegistered(name)) return true;
    Debug::Error("desktop: no scene named " + name);
    return false;
}

/// While progress is not being kept, a line at the foot of the screen says so.
void AddSaveNotice(std::vector<OverlayPanel>& panels, const std::string& notice) {
    if (!notice.empty()) panels.push_back({"", {notice}, TextAlign::LowerCenter, 18});
}

int RunScreenshot(SessionParts parts, const DesktopOptions& o) {
    std::string error;
    std::unique_ptr<SdlSession> sdl;
    std::unique_ptr<GlContext> context = CreateOffscreenContext(o.width, o.height, error);
    if (!context && HasDisplay()) {
        // Some drivers offer EGL only with a window system: draw in a window never shown.
        Debug::Warn("render: " + error + "; trying a hidden window");
        sdl = std::make_unique<SdlSession>(SDL_INIT_VIDEO);
        if (sdl->Ok()) context = SdlWindowContext::Open({o.width, o.height, false, true}, error);
    }
    if (!context) {
        Debug::Error("render: no GL context for the screenshot: " + error);
        return 2;
    }
    Debug::Log("render: " + context->Describe());
    int frames = std::max(1, o.screenshotFrame);
    std::vector<uint8_t> pixels;
    {
        parts.surfaceWidth = o.width;
        parts.surfaceHeight = o.height;
        // Same seed and frame time, same picture: nothing is prepared behind the frames' back.
        parts.prepareInline = true;
        GameSession session(std::move(parts));
        if (!KnownScene(o.startScene)) return 2;
        GlRenderer* renderer = InstallRenderer(session, *context, o.renderer);
        if (!renderer || !session.Start(o.startScene)) return 2;
        std::vector<OverlayPanel> overlays;
        AddSaveNotice(overlays, SaveNotice(Prefs::Store().Status()));
        renderer->SetOverlays(std::move(overlays));
        for (int i = 1; i <= frames; ++i) {
            renderer->SetDrawing(i == frames);
            session.Tick(ScreenshotFrameTime);
        }
        pixels = renderer->ReadPixels();
        const RenderStats& s = renderer->Stats();
        Debug::Log(fmt::format("render: frame {}: {} draw calls, {} placements, {} triangles", frames, s.drawCalls,
                               s.instances, s.triangles));
    }
    if (!WritePng(o.screenshotPath, o.width, o.height, pixels, error)) {
        Debug::Error("screenshot: " + error);
        return 2;
    }
    Debug::Log(fmt::format("screenshot: wrote {} ({}x{}, frame {})", o.screenshotPath, o.width, o.height, frames));
    return 0;
}

/// The help in the language of the session's catalog (the renderer would find no pattern for
/// its composed lines).
OverlayPanel HelpPanel(World& world) {
    return {HelpTitle, ControlHelpLines(world.Service<UISystem>().Catalog()), TextAlign::MiddleCenter, 20};
}

/// The window loop: SDL events into the session, one Tick per shown frame, and the overlays.
class WindowLoop {
public:
    WindowLoop(const DesktopOptions& o, SdlWindowContext& window, GameSession& session, GlRenderer& renderer)
        : options_(o), window_(window), session_(session), renderer_(renderer), feed_(session.GetWorld()) {}

    void Run() {
        vsync_ = options_.vsync && window_.SetVsync(true);
        if (options_.vsync && !vsync_) Debug::Warn("render: no vsync on this display; frames are paced by the clock");
        SyncSize();
        hintUntil_ = 6;
        saveNotice_ = SaveNotice(Prefs::Store().Status());
        RefreshOverlays();
        Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        bool first = true;
        while (running_) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) HandleEvent(e);
            if (!running_) break;
            FollowSize();
            if (session_.Suspended()) {
                SDL_WaitEventTimeout(nullptr, 100);
                last = SDL_GetPerformanceCounter();
                continue;
            }
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
            last = now;
            session_.Tick(dt);
            // The host was asked to end the game (the menu's exit): close after this frame.
            if (session_.QuitRequested()) running_ = false;
            window_.Present();
            Account(dt);
            if (first) {
                first = false;
                Debug::Log(fmt::format("desktop: first frame shown {:.0f} ms after start", MillisecondsSinceStart()));
                WarmUpShaders();
                last = SDL_GetPerformanceCounter();
            }
            if (!vsync_) Pace(now, frequency);
        }
    }

private:
    /// While the first screen shows (the start-up waits for its host there anyway), every
    /// shader variant is built, so no later frame stops to compile one.
    void WarmUpShaders() {
        const double start = MillisecondsSinceStart();
        std::string error;
        if (!renderer_.PrecompileShaders(error)) Debug::Warn("render: " + error);
        else Debug::Log(fmt::format("render: shaders built in {:.0f} ms", MillisecondsSinceStart() - start));
    }

    void SyncSize() {
        window_.RefreshSize();
        feed_.SetWindowSize({static_cast<float>(window_.PointWidth()), static_cast<float>(window_.PointHeight())},
                            {static_cast<float>(window_.Width()), static_cast<float>(window_.Height())});
        session_.SurfaceChanged(window_.Width(), window_.Height());
    }

    /// Leaving full screen may bring no size event (X without a window manager): the drawable
    /// is checked every frame, so the game draws at the window's size again.
    void FollowSize() {
        const int width = window_.Width(), height = window_.Height();
        window_.RefreshSize();
        if (window_.Width() != width || window_.Height() != height) SyncSize();
    }

    /// A minimised window holds the game: no frames, no sound, no drawing.
    void SetMinimised(bool on) {
        if (on) session_.Suspend();
        else session_.Resume();
        renderer_.SetDrawing(!on);
    }

    void HandleEvent(const SDL_Event& e) {
        if (e.type == SDL_QUIT) {
            running_ = false;
            return;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: SyncSize(); break;
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
            default: break;
            }
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            switch (e.key.keysym.scancode) {
            case SDL_SCANCODE_F11:
                if (!window_.SetFullscreen(!window_.IsFullscreen()))
                    Debug::Warn(std::string("desktop: full screen refused: ") + SDL_GetError());
                break;
            case SDL_SCANCODE_F1:
            case SDL_SCANCODE_H:
                help_ = !help_;
                hintUntil_ = 0;
                RefreshOverlays();
                break;
            case SDL_SCANCODE_F3:
                stats_ = !stats_;
                RefreshOverlays();
                break;
            default: break;
            }
        }
        feed_.Handle(e);
    }

    void Account(float dt) {
        elapsed_ += dt;
        sampleTime_ += dt;
        ++sampleFrames_;
        if (sampleTime_ >= 0.5f) {
            const RenderStats& s = renderer_.Stats();
            statsLine_ = FrameRateLine(sampleFrames_ / sampleTime_, 1000 * sampleTime_ / sampleFrames_);
            statsDetail_ = FrameCountsLine(s.drawCalls, s.instances, s.triangles, s.particles);
            sampleTime_ = 0;
            sampleFrames_ = 0;
            if (stats_) RefreshOverlays();
            if (std::string notice = SaveNotice(Prefs::Store().Status()); notice != saveNotice_) {
                saveNotice_ = std::move(notice);
                RefreshOverlays();
            }
        }
        if (hintUntil_ > 0 && elapsed_ > hintUntil_) {
            hintUntil_ = 0;
            RefreshOverlays();
        }
    }

    void RefreshOverlays() {
        std::vector<OverlayPanel> panels;
        if (help_) panels.push_back(HelpPanel(session_.GetWorld()));
        // Clear of the HUD's bars and buttons: the hint below the task card on the left, the
        // figures between the map and the action buttons on the right.
        else if (hintUntil_ > 0) panels.push_back({"", {HelpHint}, TextAlign::MiddleLeft, 16});
        if (stats_) panels.push_back({"", {statsLine_, statsDetail_}, TextAlign::MiddleRight, 15});
        AddSaveNotice(panels, saveNotice_);
        renderer_.SetOverlays(std::move(panels));
    }

    /// Without vsync, frames are held to about the display's rate instead of spinning.
    static void Pace(Uint64 frameStart, Uint64 frequency) {
        constexpr double target = 1.0 / 60.0;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
    }

    const DesktopOptions& options_;
    SdlWindowContext& window_;
    GameSession& session_;
    GlRenderer& renderer_;
    SdlInputFeed feed_;
    bool running_ = true, vsync_ = false, help_ = false, stats_ = false;
    float elapsed_ = 0, hintUntil_ = 0, sampleTime_ = 0;
    int sampleFrames_ = 0;
    std::string statsLine_, statsDetail_, saveNotice_;
};

int RunWindow(SessionParts parts, const DesktopOptions& o) {
    SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    if (!sdl.Ok()) {
        Debug::Error(std::string("desktop: SDL cannot start: ") + SDL_GetError());
        return 2;
    }
    // Without a display SDL falls back to drivers that show nothing; a window there would
    // run unseen forever.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        Debug::Error("desktop: no display to open a window on (SDL video driver \"" + driver +
                     "\"); run with --headless, or --screenshot FILE to render a frame");
        return 2;
    }
    std::unique_ptr<SdlWindowContext> window;  // outlives the session, whose renderer draws into it
    parts.audio = OpenAudioDevice();
    parts.urls = std::make_unique<DesktopUrlOpener>();
    GameSession session(std::move(parts));
    if (!KnownScene(o.startScene)) return 2;
    std::string error;
    window = SdlWindowContext::Open({o.width, o.height, o.fullscreen, false}, error);
    if (!window) {
        Debug::Error("desktop: " + error);
        return 2;
    }
    Debug::Log("render: " + window->Describe());
    Debug::Log(fmt::format("desktop: window open {:.0f} ms after start", MillisecondsSinceStart()));
    {
        session.SurfaceChanged(window->Width(), window->Height());
        GlRenderer* renderer = InstallRenderer(session, *window, o.renderer);
        if (!renderer || !session.Start(o.startScene)) return 2;
        Debug::Log(fmt::format("desktop: scene {} built {:.0f} ms after start", o.startScene, MillisecondsSinceStart()));
        WindowLoop(o, *window, session, *renderer).Run();
    }
    return 0;
}

}  // namespace

int RunDesktop(SessionParts parts, const DesktopOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        Debug::Error(fmt::format("desktop: bad window size {}x{}", options.width, options.height));
        return 2;
    }
    return options.screenshotPath.empty() ? RunWindow(std::move(parts), options)
                                         : RunScreenshot(std::move(parts), options);
}

}  // namespace prowl
