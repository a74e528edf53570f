#pragma once
// Internal: a linked GLSL program whose source bodies get a version line chosen at run time.

#include <string>
#include <unordered_map>

namespace eng::gfx {

/// Owns one GL program object. Requires a current GL context for every call.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links; `es` selects "#version 300 es" with precision lines, else "#version 330 core";
    /// `defines` (e.g. "#define X 1\n") follows the version line. Returns false and logs the compiler
    /// output to stderr on failure.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody, bool es,
               const char* defines = "");
    /// Binds the program.
    void Use() const;
    /// Uniform location (cached); -1 when the uniform does not exist or was optimised away.
    int Location(const char* uniform);
    /// The GL program name; 0 before a successful Build.
    unsigned Id() const { return program_; }

  private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace eng::gfx
