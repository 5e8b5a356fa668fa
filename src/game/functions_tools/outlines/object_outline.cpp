#include "game/functions_tools/outlines/object_outline.h"

#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace plonx {

namespace {

constexpr Color SelectedLineColor{0, 1, 0, 1};

bool IsIgnored(const Renderer& renderer) {
    return renderer.GetNode().GetComponent<ObjectOutlineIgnoreTag>() != nullptr;
}

bool IsVisible(const SpriteRenderer& sprite) {
    return sprite.IsEnabled() && sprite.Color.A != 0;
}

/// The scale that makes a length longer by a margin of the world.
float GrownBy(float margin, float length, float worldScale) {
    return worldScale == 0 || length == 0 ? 0 : (length + margin / std::abs(worldScale)) / length;
}

}  // namespace

void ObjectOutline::ChangeOutlineEnabledState(bool newState) {
    if (newState == _isOutlineEnabled) {
        return;
    }
    if (newState) {
        Build();
    } else {
        Remove();
    }
    _isOutlineEnabled = newState;
    SetEnabled(newState);
}

void ObjectOutline::UpdateOutline() {
    ChangeOutlineEnabledState(false);
    ChangeOutlineEnabledState(true);
}

// A selected object goes on changing: it is wounded, dressed, switched on.
void ObjectOutline::LateUpdate() {
    for (const SpriteRendererData& data : _spriteRendererDatas) {
        if (data.SpriteRenderer && data.OutlineSpriteRenderer) {
            Fit(data);
        }
    }
}

void ObjectOutline::Build() {
    for (SpriteRenderer* sprite : GetNode().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (!IsIgnored(*sprite) && IsVisible(*sprite) && !sprite->Masked) {
            Node& outline = Instantiate(_settingsData->OutlineObjectPrefab, sprite->GetNode());
            // It lingers until the end of the frame, where the next build would find it.
            outline.EnsureComponent<ObjectOutlineIgnoreTag>();
            Fit(_spriteRendererDatas.emplace_back(sprite, outline.RequireComponent<SpriteRenderer>()));
        }
    }
    for (LineRenderer* line : GetNode().GetComponentsInChildren<LineRenderer>(Inactive::Include)) {
        if (!IsIgnored(*line)) {
            _lineRendererDatas.push_back({line, std::exchange(line->Material.Color, SelectedLineColor)});
        }
    }
}

void ObjectOutline::Remove() {
    for (const SpriteRendererData& data : std::exchange(_spriteRendererDatas, {})) {
        if (data.OutlineSpriteRenderer) {
            data.OutlineSpriteRenderer->SetEnabled(false);
            data.OutlineSpriteRenderer->GetNode().Destroy();
        }
    }
    for (const LineRendererData& data : std::exchange(_lineRendererDatas, {})) {
        if (data.LineRenderer) {
            data.LineRenderer->Material.Color = data.InitialColor;
        }
    }
}

void ObjectOutline::Fit(const SpriteRendererData& data) const {
    const SpriteRenderer& sprite = *data.SpriteRenderer;
    SpriteRenderer& outline = *data.OutlineSpriteRenderer;
    // A piece that has broken off is no longer part of what is selected.
    outline.SetEnabled(IsVisible(sprite) && sprite.GetNode().IsAtOrBelow(GetNode()));
    outline.SetSprite(sprite.Sprite());
    outline.SetSize(sprite.Size());
    outline.Fill = sprite.Fill;
    outline.FlipX = sprite.FlipX;
    outline.FlipY = sprite.FlipY;
    outline.Holes = sprite.Holes;
    outline.SortingLayer = sprite.SortingLayer;
    outline.SortingOrder = sprite.SortingOrder + _settingsData->SpriteSortOrderOffset;

    const Rect bounds = sprite.LocalBounds();
    const Vec3 worldScale = sprite.GetNode().LossyScale();
    const float margin = _settingsData->OutlineScale;
    const Vec2 scale(GrownBy(margin, bounds.Width(), worldScale.x), GrownBy(margin, bounds.Height(), worldScale.y));
    outline.GetNode().SetLocalScale(Vec3(scale, 1));
    // It grows about the middle of the picture, wherever the pivot is.
    outline.GetNode().SetLocalPosition(bounds.Center() * (1.0f - scale));
}

}  // namespace plonx
