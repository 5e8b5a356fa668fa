#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Owns an object's size: the one that it woke with, times a multiplier.
class ObjectScaleController final : public BaseObjectComponent {
public:
    Event<> BeforeScaleChanged;
    Event<> AfterScaleChanged;

    Vec3 CurrentLocalScale() const { return _originalLocalScale * _scaleMultiplier; }
    Vec3 OriginalLocalScale() const { return _originalLocalScale; }
    Vec3 ScaleMultiplier() const { return _scaleMultiplier; }
    Vec3 ParentLossyScale() const;

    /// Takes the node's present scale as the original, with a multiplier of 1.
    void UpdateScaleAfterCreation();
    /// The multiplier gives the same size in the world under whatever parent the object now hangs.
    void SetScaleMultiplier(Vec3 multiplier);
    void UpdateScale();

private:
    void Awake() override;

    Vec3 _originalLocalScale{1, 1, 1};
    Vec3 _scaleMultiplier{1, 1, 1};
    Vec3 _originalParentLossyScale{1, 1, 1};
};

/// Keeps its node where it is in the world while an object above it is resized.
class ObjectOnScaleChangedPositionSaver final : public BaseObjectComponent {
public:
    Ref<plonx::ObjectScaleController> ObjectScaleController;

private:
    void Awake() override;

    Vec2 _cachedWorldPos{0, 0};
};

}  // namespace plonx
