#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// A linked GLSL program and its uniform locations. Needs a current GL context; owns the program.
class GLShaderProgram {
public:
    GLShaderProgram() = default;
    ~GLShaderProgram();
    GLShaderProgram(const GLShaderProgram&) = delete;
    GLShaderProgram& operator=(const GLShaderProgram&) = delete;

    // Compiles and links; false with the compiler's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }

    // Setters for the program in use; unknown names are ignored (the compiler may drop unused ones).
    void Set(std::string_view name, bool value);
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, const Vector2& value);
    void Set(std::string_view name, const Vector3& value);
    void Set(std::string_view name, const Color& value);
    void SetRgb(std::string_view name, const Color& value);
    void Set(std::string_view name, const Matrix4x4& value);

private:
    GLint Location(std::string_view name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace engine
