#pragma once

#include <compare>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

/// What a batch needs of the shader. Each mix gets a program of its own, so that the common plain batch pays for
/// none of the rest, which matters most where there is no graphics card.
struct ShaderFeatures {
    int Images = 0;
    int Masks = 0;
    bool Effects = false;
    bool DistanceFields = false;
    bool LightMap = false;
    bool Stencil = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// The program in `assets/shaders/mesh.*`, compiled for one mix of features.
class MeshShader {
public:
    static constexpr int FirstImageUnit = 0;
    static constexpr int FirstMaskUnit = FirstImageUnit + DrawList::SlotCount;
    static constexpr int LightMapUnit = FirstMaskUnit + DrawList::SlotCount;

    /// Throws `std::runtime_error` with the compiler's words when it does not build.
    explicit MeshShader(const ShaderFeatures& features);
    ~MeshShader();
    MeshShader(const MeshShader&) = delete;
    MeshShader& operator=(const MeshShader&) = delete;

    void Use(Vec2 targetSize, const Color& ambient) const;

private:
    void AssignUnits() const;

    unsigned _program;
    int _targetSize;
    int _ambient;
};

}  // namespace engine
