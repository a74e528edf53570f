/*
 * Turns two GLSL bodies into a linked program and looks up its uniforms by name. Build puts the
 * same header and defines before both bodies, and swaps the new program in only when everything
 * succeeded, so a failed rebuild leaves the earlier program and its cached locations usable. Use
 * and Location work on whichever program was built last.
 */
#include "engine/render/gfx/ShaderProgram.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Gl.h"

namespace eng::gfx {

namespace {

std::string Header(bool es) {
    if (es)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

unsigned CompileStage(const char* name, GLenum stage, const std::string& source) {
    GLuint s = glCreateShader(stage);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one byte, so that the log is a valid string to print even when the reported
        // length is 0.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        std::fprintf(stderr, "ShaderProgram %s: %s shader failed:\n%s\n", name,
                     stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* name, const char* vertexBody, const char* fragmentBody, bool es,
                          const char* defines) {
    std::string header = Header(es) + defines;
    GLuint vs = CompileStage(name, GL_VERTEX_SHADER, header + vertexBody);
    GLuint fs = CompileStage(name, GL_FRAGMENT_SHADER, header + fragmentBody);
    // Both stages are compiled before this test, so one failed Build logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here and goes when its program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        std::fprintf(stderr, "ShaderProgram %s: link failed:\n%s\n", name, log.data());
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = p;
    // Locations belong to one linked program and may differ in the next.
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A result of -1 is cached as well, so a missing uniform is asked for once per build.
    int loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

}  // namespace eng::gfx
