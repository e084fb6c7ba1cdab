#pragma once
// A linked GL program. Sources are written once in the common subset of
// GLSL 3.30 core and GLSL ES 3.00; the version line is chosen at run time.
#include <memory>
#include <string>

namespace engine {

class Shader {
  public:
    // nullptr with *error holding the compile or link log.
    static std::shared_ptr<Shader> build(const std::string& vertex_body, const std::string& fragment_body,
                                         std::string* error = nullptr);
    // The renderer's default: texture times vertex colour (channels above 1
    // brighten; the framebuffer clamps the result).
    static const char* default_vertex_body();
    static const char* default_fragment_body();
    // The version header for the current context ("#version 330 core" or
    // "#version 300 es" with a float precision).
    static std::string version_header();

    struct Token {};
    Shader(Token, unsigned program);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    unsigned program() const { return program_; }
    int uniform(const char* name) const;

  private:
    unsigned program_ = 0;
};

}  // namespace engine
