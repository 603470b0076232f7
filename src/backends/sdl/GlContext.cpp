// Offscreen contexts with EGL: surfaceless or device platform, drawing into a framebuffer object.
#include "backends/sdl/GlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace prowl {
namespace {

// Makes a current OpenGL or OpenGL ES context without a window, plus the framebuffer object its
// frames are drawn into. CreateOffscreenContext checks the size and calls Open, which finds an EGL
// display, binds the client API, creates the context, makes it current without a surface and then
// builds the FramebufferTarget; GL calls need a current context, so that step comes last. A step
// that fails fills the error text, and destroying the half-opened object gives back what it had
// made. Destruction goes the other way: framebuffer first, context after it.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    // The name has to stand between blanks or the ends of the list. Looking for "EGL_EXT_device"
    // in "EGL_EXT_device_base EGL_EXT_device", the first hit is followed by '_', so the search
    // moves on 14 characters and accepts the second.
    for (const char* p = list; (p = std::strstr(p, name)); p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

EGLDisplay OpenDisplay(std::string& how) {
    // Asking without a display gives the client extensions, which can be read before any display
    // is open. An EGL that lacks them returns null; HasExtension then says no twice and the result
    // is EGL_NO_DISPLAY.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A display that exists but does not initialise is passed over, so the device platform
        // below still gets its turn.
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) {
            how = "EGL surfaceless";
            return d;
        }
    }
    if (HasExtension(client, "EGL_EXT_platform_device")) {
        EGLDeviceEXT devices[8];
        EGLint count = 0;
        // Looks at up to 8 devices, in EGL's order, and keeps the first that initialises.
        if (eglQueryDevicesEXT(8, devices, &count))
            for (EGLint i = 0; i < count; ++i) {
                EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
                if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) {
                    how = "EGL device";
                    return d;
                }
            }
    }
    return EGL_NO_DISPLAY;
}

class OffscreenContext : public GlContext {
public:
    ~OffscreenContext() override {
        if (context_ != EGL_NO_CONTEXT) {
            // Deleting the framebuffer takes GL calls, so it must happen before the context is
            // released and destroyed.
            target_.reset();
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display_, context_);
        }
        // The display stays initialised until the process ends: EGL hands every caller the
        // same display, so terminating it would pull the driver from under other contexts.
    }

    bool Open(int width, int height, bool gles, std::string& error) {
        width_ = width;
        height_ = height;
        gles_ = gles;
        display_ = OpenDisplay(how_);
        if (display_ == EGL_NO_DISPLAY) {
            error = "EGL offers no display without a window system";
            return false;
        }
        // eglCreateContext makes a context for the API bound on this thread, so this has to come
        // before it.
        if (!eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
            error = gles ? "EGL cannot make OpenGL ES contexts" : "EGL cannot make OpenGL contexts";
            return false;
        }
        // Colour and depth sizes are not asked for because the renderbuffers supply them. With no
        // EGL_SURFACE_TYPE given, EGL looks for window-capable configs; a display without windows
        // may have none, which leaves `configs` at 0 and the context is then made without a
        // config.
        EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, gles ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        eglChooseConfig(display_, configAttribs, &config, 1, &configs);
        // Gives 3.0 for ES and 3.3 for desktop OpenGL. The profile mask applies to desktop OpenGL
        // alone, so it is added just there, and EGL_NONE must end the list.
        std::vector<EGLint> attribs{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, gles ? 0 : 3};
        if (!gles) attribs.insert(attribs.end(), {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT});
        attribs.push_back(EGL_NONE);
        context_ = eglCreateContext(display_, configs > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attribs.data());
        if (context_ == EGL_NO_CONTEXT) {
            error = fmt::format("EGL could not make an {} context (error {:#x})", gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core",
                                eglGetError());
            return false;
        }
        // With no surface there is no default framebuffer to draw to, which is why target_ is
        // needed.
        if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            error = fmt::format("EGL could not make the context current (error {:#x})", eglGetError());
            return false;
        }
        target_ = std::make_unique<FramebufferTarget>();
        return target_->Create(width, height, error);
    }

    bool IsGles() const override { return gles_; }
    // Needs a successful Open, since target_ is null before it; CreateOffscreenContext hands out
    // no other contexts.
    unsigned Framebuffer() const override { return target_->Id(); }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Sends the queued commands on their way without waiting for them; Finish is the call that
    // waits.
    void Present() override { glFlush(); }
    std::string Describe() const override { return DescribeCurrentGl() + " (" + how_ + ", offscreen)"; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::unique_ptr<FramebufferTarget> target_;
    int width_ = 0, height_ = 0;
    bool gles_ = false;
    std::string how_;
};

}  // namespace

// A name of 0 was not generated, so a target that was not created makes no GL calls here.
FramebufferTarget::~FramebufferTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

// Leaves the new framebuffer bound. Both attachments get the same size.
bool FramebufferTarget::Create(int width, int height, std::string& error) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The names already made stay in the fields after a failure, and the destructor deletes them.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete";
        return false;
    }
    return true;
}

std::unique_ptr<GlContext> CreateOffscreenContext(int width, int height, std::string& error, bool gles) {
    if (width <= 0 || height <= 0) {
        error = fmt::format("bad offscreen size {}x{}", width, height);
        return nullptr;
    }
    auto context = std::make_unique<OffscreenContext>();
    if (!context->Open(width, height, gles, error)) return nullptr;
    return context;
}

// Acts on the context current on the calling thread, whichever object it is called through.
void GlContext::Finish() const { glFinish(); }

std::string DescribeCurrentGl() {
    auto text = [](GLenum name) {
        // glGetString returns null when it fails, for instance with no current context; "?" keeps
        // the string from being built from null.
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

}  // namespace prowl
