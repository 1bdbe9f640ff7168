/*
 * Builds GLSL programs and sets their uniforms by name. Build compiles both stages and links them,
 * and replaces the held program only on success; the setters then look each name up once and
 * remember its location. A lookup asks the held program while the value goes to the one in use, so
 * Use must come before any setter.
 */
#include "engine/render/GLShaderProgram.h"

#include <vector>

namespace engine {

namespace {
// Returns 0 on failure with the driver's log in error, leaving no shader object behind.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) {
        return shader;
    }
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so the text is terminated even when the driver has no log.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}
} // namespace

GLShaderProgram::~GLShaderProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GLShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        // The vertex stage already exists here and would leak without this.
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go when the program does, so this covers a
    // failed link as well.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = std::string("shader link: ") + log.data();
        glDeleteProgram(program);
        return false;
    }
    // Reached only after a successful link, so a failed rebuild leaves the earlier program usable.
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
    program_ = program;
    // Locations belong to one linked program and may differ in the next.
    locations_.clear();
    return true;
}

GLint GLShaderProgram::Location(std::string_view name) {
    const std::string key(name);
    if (auto found = locations_.find(key); found != locations_.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(program_, key.c_str());
    // A missing name is remembered as -1, which glUniform calls silently ignore, so it is not
    // looked up again.
    locations_.emplace(key, location);
    return location;
}

void GLShaderProgram::Set(std::string_view name, bool value) {
    glUniform1i(Location(name), value ? 1 : 0);
}

void GLShaderProgram::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void GLShaderProgram::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void GLShaderProgram::Set(std::string_view name, const Vector2& value) {
    glUniform2f(Location(name), value.x, value.y);
}

void GLShaderProgram::Set(std::string_view name, const Vector3& value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void GLShaderProgram::Set(std::string_view name, const Color& value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

// For vec3 uniforms; sending four components to one is a GL error and would leave it unchanged.
void GLShaderProgram::SetRgb(std::string_view name, const Color& value) {
    glUniform3f(Location(name), value.r, value.g, value.b);
}

void GLShaderProgram::Set(std::string_view name, const Matrix4x4& value) {
    // GL_FALSE means no transposing, so m must hold the matrix column by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value.m[0][0]);
}

} // namespace engine
