// GL object creation and shader program building.
#include "backends/sdl/render/GlObjects.h"

#include <vector>

namespace prowl {

// Creates GL objects wrapped in owning handles and builds shader programs from source bodies.
// GlProgram::Build sends both stages through Compile, which puts the version header and defines
// before the body, then links them and keeps the program only on success. The calls need a current
// GL context.
GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}

GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}

GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

GlFramebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}

std::string_view ShaderHeader(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
                : "#version 330 core\n";
}

namespace {

// The reported length includes the terminator and is 0 when there is no log; the minimum of one
// byte then yields an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// Returns 0 on failure, with the stage and the compiler's log in `error` and the shader already
// deleted.
GLuint Compile(GLenum stage, std::string_view body, bool gles, std::string_view defines, std::string& error) {
    std::string_view header = ShaderHeader(gles);
    if (defines.empty()) defines = "\n";  // a part of no text would be read as a null string
    // The header must come first because GLSL allows only comments and white space before
    // #version. Explicit lengths are passed because a string_view need not end in a null
    // character.
    const char* parts[] = {header.data(), defines.data(), body.data()};
    GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(defines.size()),
                       static_cast<GLint>(body.size())};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, parts, lengths);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// A failed build leaves the program held before in place, so `error` and the return value are the
// only signs of failure.
bool GlProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, bool gles,
                      std::string& error, std::string_view defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, gles, defines, error);
    if (!vs) {
        error = std::string(name) + " " + error;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, gles, defines, error);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " " + error;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program goes, so deleting both here leaves the
    // program intact and covers the failed link too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = std::string(name) + " link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // The move assignment deletes any program held from an earlier build.
    program_ = GlHandle<DeleteProgram>(program);
    return true;
}

}  // namespace prowl
