/*
 * Turns a vertex and a fragment body into one linked GL program, and supplies the default pair of
 * bodies. Each body gets a version line chosen from the current context, is compiled, and is then
 * linked with the other; a failure at any step deletes the GL objects made so far and returns
 * null. The resulting Shader owns the program and deletes it, so a GL context must be current both
 * when building and when the last reference goes.
 */
#include "engine/render/shader.hpp"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

bool is_es_context() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::string(version).find("OpenGL ES") != std::string::npos;
}

std::string info_log(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log. The buffer holds at least
    // one zeroed char, so an empty log reads as an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint compile(GLenum type, const std::string& body, std::string* error) {
    // A version directive has to come before any other code, so bodies are passed in without one
    // of their own.
    std::string source = Shader::version_header() + body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error)
            *error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                     info_log(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string Shader::version_header() {
    // GLSL ES has no default float precision in fragment shaders, so without the precision line a
    // body using plain floats wouldn't compile there.
    return is_es_context() ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
}

const char* Shader::default_vertex_body() {
    // Fixed locations let the vertex layout use 0, 1 and 2 without looking names up. A fragment
    // body paired with this one must declare the v_ inputs it reads under the same names and
    // types.
    return R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";
}

const char* Shader::default_fragment_body() {
    return R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
layout(location = 0) out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
)";
}

std::shared_ptr<Shader> Shader::build(const std::string& vertex_body, const std::string& fragment_body,
                                      std::string* error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_body, error);
    if (!vs) return nullptr;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_body, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program, so both the
    // failed and the successful path need to delete nothing but the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = "link: " + info_log(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::make_shared<Shader>(Token{}, program);
}

Shader::Shader(Token, unsigned program) : program_(program) {}

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

int Shader::uniform(const char* name) const {
    // Gives -1 for a name that isn't an active uniform, including one the compiler dropped as
    // unused; glUniform calls ignore that location.
    return glGetUniformLocation(program_, name);
}

}  // namespace engine
