/*
 * Builds a variant of the mesh program for one set of features and sets its uniforms. The features
 * become macros placed before the text of both stages, so one pair of shader files serves all
 * variants. Texture units are assigned once, on construction, and `Use` then sets only what
 * changes between draws. Building needs a current context and throws with the driver's log when a
 * stage does not compile or link.
 */
#include "engine/render/gl/mesh_shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

constexpr GLsizei LogSize = 2048;

std::string Preamble(const ShaderFeatures& features) {
    return fmt::format(
        "#version 300 es\n#define IMAGES {}\n#define MASKS {}\n#define EFFECTS {:d}\n#define DISTANCE_FIELDS {:d}\n"
        "#define LIGHT_MAP {:d}\n#define STENCIL {:d}\n#line 1\n",
        features.Images, features.Masks, features.Effects, features.DistanceFields, features.LightMap,
        features.Stencil);
}

void AttachStage(GLuint program, GLenum stage, std::string_view file, const ShaderFeatures& features) {
    const std::optional<std::string> body = ReadFile(AssetPath(file));
    if (!body) {
        throw std::runtime_error(fmt::format("The shader {} is missing", file));
    }
    const std::string source = Preamble(features) + *body;
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on until the program that it is attached to goes.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) {
        return;
    }
    // Zeroed, so that it reads as an empty string if the driver writes nothing; a longer message
    // is cut to 2047 characters.
    std::array<char, LogSize> log{};
    glGetShaderInfoLog(shader, LogSize, nullptr, log.data());
    throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, log.data()));
}

GLuint BuildProgram(const ShaderFeatures& features) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, "shaders/mesh.vert", features);
    AttachStage(program, GL_FRAGMENT_SHADER, "shaders/mesh.frag", features);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        return program;
    }
    std::array<char, LogSize> log{};
    glGetProgramInfoLog(program, LogSize, nullptr, log.data());
    throw std::runtime_error(fmt::format("The mesh shaders do not link: {}", log.data()));
}

}  // namespace

MeshShader::MeshShader(const ShaderFeatures& features)
    : _program(BuildProgram(features)),
      _targetSize(glGetUniformLocation(_program, "uTargetSize")),
      _ambient(glGetUniformLocation(_program, "uAmbient")) {
    AssignUnits();
}

MeshShader::~MeshShader() {
    glDeleteProgram(_program);
}

void MeshShader::Use(Vec2 targetSize, const Color& ambient) const {
    // Must come first, as `glUniform` calls write to the program in use.
    glUseProgram(_program);
    glUniform2f(_targetSize, targetSize.x, targetSize.y);
    glUniform3f(_ambient, ambient.R, ambient.G, ambient.B);
}

// A sampler's unit is kept by the program, so once is enough. A sampler that the variant does not
// use has location -1, which `glUniform1i` ignores, so every slot can be assigned whatever the
// features.
void MeshShader::AssignUnits() const {
    const auto assign = [this](const std::string& sampler, int unit) {
        glUniform1i(glGetUniformLocation(_program, sampler.c_str()), unit);
    };
    glUseProgram(_program);
    for (int slot = 0; slot < DrawList::SlotCount; ++slot) {
        assign(fmt::format("uImages[{}]", slot), FirstImageUnit + slot);
        assign(fmt::format("uMasks[{}]", slot), FirstMaskUnit + slot);
    }
    assign("uLightMap", LightMapUnit);
}

}  // namespace engine
