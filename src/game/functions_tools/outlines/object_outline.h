#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderers/material.h"
#include "engine/scene/component.h"
#include "engine/scene/node_template.h"
#include "game/common/prelude.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

/// How selected objects are outlined.
struct ObjectOutlineSettingsData {
    /// A sprite renderer with the look of an outline, tagged `tags::ObjectOutline`.
    TemplatePtr OutlineObjectPrefab;
    /// What the picture of a construction is drawn with.
    Material SpriteDefaultMat;
    /// By how many world units an outline is wider and taller than its sprite.
    float OutlineScale = 1.15f;
    int SpriteSortOrderOffset = -1;
};

/// The sprite or line on this node is never outlined.
class ObjectOutlineIgnoreTag final : public Component {};

/// Outlines the object at whose root it is: a slightly larger copy behind each visible sprite, and green lines.
class ObjectOutline final : public Component {
public:
    /// The settings must outlive it.
    void Initialize(const ObjectOutlineSettingsData& settings) { _settingsData = &settings; }

    bool IsOutlineEnabled() const { return _isOutlineEnabled; }
    void ChangeOutlineEnabledState(bool newState);

    /// Builds it anew, for an object that has changed its size or shape. It is on afterwards.
    void UpdateOutline();

private:
    struct SpriteRendererData {
        Ref<engine::SpriteRenderer> SpriteRenderer;
        Ref<engine::SpriteRenderer> OutlineSpriteRenderer;
    };

    struct LineRendererData {
        Ref<engine::LineRenderer> LineRenderer;
        Color InitialColor;
    };

    void LateUpdate() override;
    void OnDestroy() override { Remove(); }

    void Build();
    void Remove();
    void Fit(const SpriteRendererData& data) const;

    const ObjectOutlineSettingsData* _settingsData = nullptr;
    std::vector<SpriteRendererData> _spriteRendererDatas;
    std::vector<LineRendererData> _lineRendererDatas;
    bool _isOutlineEnabled = false;
};

}  // namespace plonx
