// SdlWindowContext: an SDL window with its OpenGL 3.3 core (or OpenGL ES 3.0) context.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "backends/sdl/GlContext.h"

namespace prowl {

struct WindowSettings {
    int width = 1280, height = 720;
    bool fullscreen = false;
    /// Never shown: frames go to a framebuffer of the window's size (screenshots on a
    /// desktop whose EGL cannot work without a window).
    bool hidden = false;
};

/// SDL's video subsystem must be initialised first and outlive the window.
class SdlWindowContext : public GlContext {
public:
    static std::unique_ptr<SdlWindowContext> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindowContext() override;

    SDL_Window* Window() const { return window_; }
    /// Re-reads the drawable size after the window changed size.
    void RefreshSize();
    /// The window's size in points (input coordinates).
    int PointWidth() const;
    int PointHeight() const;
    bool IsFullscreen() const;
    /// Full screen on the desktop's resolution, or back to a window of the size it had
    /// before; false when refused.
    bool SetFullscreen(bool on);
    /// Waits for the display's refresh on every Present; false when the driver cannot.
    bool SetVsync(bool on);

    bool IsGles() const override { return gles_; }
    unsigned Framebuffer() const override { return target_ ? target_->Id() : 0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Present() override;
    std::string Describe() const override;

private:
    SdlWindowContext() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<FramebufferTarget> target_;
    int width_ = 0, height_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;   // points, kept while in full screen
    bool gles_ = false;
};

}  // namespace prowl
