/*
 * Keeps the dissolve of a layer in two places: the saved model and the renderer's material. The
 * setters write to both, and `ApplyModels` copies the model back into the material. Getters read
 * the material, so they give zero without a renderer. A changed distance is also reported to the
 * bone layer on the same node, if there is one.
 */
#include "game/ragdolls/sprites/material_controller.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

const SavedType<MaterialInitializationModelContainer> MaterialInitializationModelContainerType(
    "MaterialInitializationModelContainer");
const SavedType<MaterialRuntimeModelContainer> MaterialRuntimeModelContainerType("MaterialRuntimeModelContainer");

void MaterialRuntimeModelContainer::Members(Archive& saved) {
    saved("HideDistance", HideDistance);
    saved("HideFromPosition", HideFromPosition);
}

float MaterialController::HideDistance() const {
    return _renderer ? _renderer->Material.HideDistance : 0;
}

// An unchanged distance returns before `EditState`, leaving the model alone.
void MaterialController::SetHideDistance(float distance) {
    if (distance == HideDistance()) {
        return;
    }
    EditState().HideDistance = distance;
    if (_renderer) {
        _renderer->Material.HideDistance = distance;
    }
    ShowWhatLiesBehind();
}

// Any distance above 0 counts as dissolving, so the layers behind appear as soon as the first
// pixels may vanish.
void MaterialController::ShowWhatLiesBehind() const {
    if (auto* layer = GetNode().GetComponent<RagdollBonePart>()) {
        layer->SetIsDissolving(HideDistance() > 0);
    }
}

Vec3 MaterialController::HideFromPosition() const {
    return _renderer ? Vec3(_renderer->Material.HideFromPosition, 0) : Vec3(0);
}

// The limit is on the squared distance: moves shorter than 0.00001 are ignored. The model keeps z,
// while the material takes x and y.
void MaterialController::SetHideFromPosition(Vec3 position) {
    constexpr float Closest = 1e-10F;
    const Vec3 offset = position - HideFromPosition();
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < Closest) {
        return;
    }
    EditState().HideFromPosition = SimplifiedVector3(position);
    if (_renderer) {
        _renderer->Material.HideFromPosition = Vec2(position.x, position.y);
    }
}

void MaterialController::ApplyModels() {
    if (!_renderer) {
        return;
    }
    // The point goes back too, so that a loaded layer looks as it did when it was saved.
    _renderer->Material.HideDistance = RuntimeModel()->HideDistance;
    const SimplifiedVector3& from = RuntimeModel()->HideFromPosition;
    _renderer->Material.HideFromPosition = Vec2(from.x, from.y);
    // Must follow the restored distance, which it reads back from the material.
    ShowWhatLiesBehind();
}

}  // namespace plonx
