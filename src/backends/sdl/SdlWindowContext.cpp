// SDL window and GL context creation, size, full screen and buffer swaps.
#include "backends/sdl/SdlWindowContext.h"

#include <epoxy/gl.h>

namespace prowl {

// Opens an SDL window with an OpenGL context and then answers for its size, full screen state and
// frame swaps. Open tries desktop OpenGL and then OpenGL ES, with a new window for each try.
// width_ and height_ count the pixels drawn into, while PointWidth and PointHeight ask SDL for
// window points. target_ exists just for hidden windows, and its presence switches the
// framebuffer, the size handling, Present and the description to offscreen drawing.
std::unique_ptr<SdlWindowContext> SdlWindowContext::Open(const WindowSettings& settings, std::string& error) {
    // The constructor is private, so make_unique cannot call it. Early returns below let the
    // destructor clean up.
    std::unique_ptr<SdlWindowContext> w(new SdlWindowContext());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    // Desktop OpenGL 3.3 core first; OpenGL ES 3.0 where that is all the driver offers.
    for (bool gles : {false, true}) {
        // SDL reads these attributes when it creates the window as well as the context, so they
        // are set before both, and a second try needs a new window.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        w->window_ = SDL_CreateWindow("Prowl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                      settings.height, flags);
        if (!w->window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = gles;
            break;
        }
        // The text stays in `error` even if the ES try then succeeds; callers must judge by the
        // returned pointer.
        error = std::string("cannot make an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) return nullptr;
    SDL_GL_MakeCurrent(w->window_, w->context_);
    w->RefreshSize();
    if (settings.hidden) {
        // The framebuffer takes the requested size, not the drawable's: asking for 1280x720 on a
        // display with doubled pixels still gives 1280x720 frames.
        w->width_ = settings.width;
        w->height_ = settings.height;
        w->target_ = std::make_unique<FramebufferTarget>();
        if (!w->target_->Create(settings.width, settings.height, error)) return nullptr;
    }
    return w;
}

SdlWindowContext::~SdlWindowContext() {
    // The framebuffer needs the context to be deleted, and the context goes before its window.
    target_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindowContext::RefreshSize() {
    // A hidden window's framebuffer has a fixed size, whatever happens to the window.
    if (target_) return;
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // At least 1, so that dividing width by height stays defined when the drawable is empty.
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
}

int SdlWindowContext::PointWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindowContext::PointHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test catches both
// modes.
bool SdlWindowContext::IsFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool SdlWindowContext::SetFullscreen(bool on) {
    // Saved on entry alone: a repeated call with true would otherwise store the full screen's size
    // over, say, 1280x720. A window opened in full screen has 0 here, and the restore below is
    // skipped.
    if (on && !IsFullscreen()) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    // Without a window manager SDL keeps the full screen's size for the window it shrank back:
    // set the old size again so the drawable and the window agree.
    if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    RefreshSize();
    return true;
}

// The swap interval belongs to the current context, so this one must be current.
bool SdlWindowContext::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

void SdlWindowContext::Present() {
    if (target_)
        glFlush();
    else
        SDL_GL_SwapWindow(window_);
}

std::string SdlWindowContext::Describe() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return DescribeCurrentGl() + " (SDL " + (driver ? driver : "?") + (target_ ? ", hidden window)" : " window)");
}

}  // namespace prowl
