#pragma once

#include "game/objects/components/savable_part.h"
#include "game/saves/models/simplified_vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class MaterialInitializationModelContainer final
    : public Model<MaterialInitializationModelContainer, ISavableInitializationModel> {
public:
    void Members(Archive& /*saved*/) override {}
};

class MaterialRuntimeModelContainer final : public Model<MaterialRuntimeModelContainer, ISavableRuntimeModel> {
public:
    float HideDistance = 0;
    SimplifiedVector3 HideFromPosition;

    bool operator==(const MaterialRuntimeModelContainer& other) const {
        return HideDistance == other.HideDistance &&
               HideFromPosition.GetVector3() == other.HideFromPosition.GetVector3();
    }
    void Members(Archive& saved) override;
};

/// Dissolves one layer of a bone: the pixels within a distance of a point of the layer are not drawn. Everything is
/// hidden at 2³¹, and nothing at 0 or less.
class MaterialController final
    : public SavablePart<MaterialInitializationModelContainer, MaterialRuntimeModelContainer> {
public:
    static constexpr float HideEverything = 2147483648.0F;

    Ref<SpriteRenderer> _renderer;

    void Validate() override { FillFromNode(_renderer); }

    float HideDistance() const;
    void SetHideDistance(float distance);
    /// In the layer's own space.
    Vec3 HideFromPosition() const;
    void SetHideFromPosition(Vec3 position);

private:
    void ApplyModels() override;
    void ShowWhatLiesBehind() const;
};

}  // namespace plonx
