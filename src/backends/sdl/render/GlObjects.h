// GlObjects: owning handles of GL buffers, vertex arrays, textures, framebuffers and programs.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <utility>

namespace prowl {

/// Deletes its GL object when it goes; movable, not copyable.
template <void (*Delete)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Reset(); }

    GLuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_) Delete(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void DeleteProgram(GLuint id) { glDeleteProgram(id); }

using GlBuffer = GlHandle<DeleteBuffer>;
using GlVertexArray = GlHandle<DeleteVertexArray>;
using GlTexture = GlHandle<DeleteTexture>;
using GlFramebuffer = GlHandle<DeleteFramebuffer>;

GlBuffer MakeBuffer();
GlVertexArray MakeVertexArray();
GlTexture MakeTexture();
GlFramebuffer MakeFramebuffer();

/// A linked shader program and its uniform lookups.
class GlProgram {
public:
    GlProgram() = default;
    /// Compiles and links; the sources are bodies without a #version line, which is added
    /// for GLSL 3.30 core or GLSL ES 3.00, followed by `defines` ("#define LIT\n").
    /// Returns false with the compiler's log in `error`.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, bool gles,
               std::string& error, std::string_view defines = {});
    GLuint Id() const { return program_.Id(); }
    explicit operator bool() const { return static_cast<bool>(program_); }
    void Use() const { glUseProgram(program_.Id()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_.Id(), name); }

private:
    GlHandle<DeleteProgram> program_;
};

/// The #version line and precision statements that start every shader.
std::string_view ShaderHeader(bool gles);

}  // namespace prowl
