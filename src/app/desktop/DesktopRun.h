// DesktopRun: a game session in a desktop window (or one offscreen frame to a PNG), with sound and controls.
#pragma once

#include <string>

#include "app/GameSession.h"
#include "backends/sdl/render/GlRenderer.h"

namespace prowl {

struct DesktopOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string startScene;       ///< a registered scene
    /// Non-empty: draw frame `screenshotFrame` of the start scene into this PNG and exit,
    /// with a fixed 1/60 s frame time and no sound, on a display or without one.
    std::string screenshotPath;
    int screenshotFrame = 60;
    bool vsync = true;
    RendererSettings renderer;
};

/// Runs a session of `parts` (with the desktop's sound device in a window, silent for a
/// screenshot) until the window is closed or the screenshot is written. The window is
/// resizable; F11 toggles full screen, F1 or H the controls help, F3 frame statistics.
/// While minimised the game is held (no frames run, sound paused). Returns 0 on success,
/// 2 when the scene is unknown, no window or GL context can be made, or the screenshot
/// could not be written (the reason is logged).
int RunDesktop(SessionParts parts, const DesktopOptions& options);

}  // namespace prowl
