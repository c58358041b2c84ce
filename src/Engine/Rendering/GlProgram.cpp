/*
 * Compiles a vertex and a fragment shader, links them into one GL program and owns it until
 * destruction. Failures surface in the constructor, so a constructed object holds a linked
 * program.
 */
#include "Engine/Rendering/GlProgram.h"

#include "Engine/Core/Errors.h"

#include <epoxy/gl.h>

#include <string>

namespace engine {
namespace {

GLuint Compile(std::string_view programName, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // Passing the length lets the source be a string_view without a terminating zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw InvalidOperationException("Shader '" + std::string(programName) +
                                        "' failed to compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(name) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // Deleting only flags the shaders while they are attached; GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws, so the program has to be deleted
        // here.
        glDeleteProgram(_id);
        throw InvalidOperationException("Shader '" + _name + "' failed to link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

}  // namespace engine
