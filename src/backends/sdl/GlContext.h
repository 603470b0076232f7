// GlContext: a current OpenGL (or OpenGL ES) context and the framebuffer frames are drawn into.
#pragma once

#include <memory>
#include <string>

namespace prowl {

/// Made current on the calling thread when created; every GL call happens on that thread.
class GlContext {
public:
    virtual ~GlContext() = default;
    /// OpenGL ES 3.0 rather than desktop OpenGL 3.3 core: shaders get the ES header.
    virtual bool IsGles() const = 0;
    /// The framebuffer object to draw into; 0 is the window's own.
    virtual unsigned Framebuffer() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Shows the finished frame (windows swap buffers; offscreen contexts do nothing).
    virtual void Present() = 0;
    /// Waits until every GL command given so far has been carried out (timing, read-back).
    void Finish() const;
    /// "OpenGL 4.5 (Core Profile) Mesa 22.3.6, llvmpipe" and how it was made, for the log.
    virtual std::string Describe() const = 0;
};

/// A colour and depth framebuffer of its own, for frames drawn away from any window.
/// Create and destroy it with its context current.
class FramebufferTarget {
public:
    FramebufferTarget() = default;
    FramebufferTarget(const FramebufferTarget&) = delete;
    FramebufferTarget& operator=(const FramebufferTarget&) = delete;
    ~FramebufferTarget();
    bool Create(int width, int height, std::string& error);
    unsigned Id() const { return fbo_; }

private:
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
};

/// A context without any window or display server: EGL on Mesa's surfaceless platform (or
/// the first EGL device), drawing into an offscreen framebuffer of the given size. Null with
/// `error` set when no such context can be made here.
std::unique_ptr<GlContext> CreateOffscreenContext(int width, int height, std::string& error, bool gles = false);

/// "Renderer: <GL_VERSION>, <GL_RENDERER>" of the current context.
std::string DescribeCurrentGl();

}  // namespace prowl
