/*
 * Shows one tile of a background, and can scroll the texture within it. `Awake` collects the
 * renderer that the other methods rely on. Scrolling can pause at regular intervals, for which a
 * routine serves as the timer.
 */
#include "game/locations/parallax/parallax_sprite_image.h"

#include "engine/render/renderers/sprite_renderer.h"

namespace plonx {

namespace {

/// A greater offset would cost the picture its precision.
constexpr float MaxTextureOffset = 10;

}  // namespace

void ParallaxSpriteImage::Awake() {
    _renderer = GetNode().RequireComponent<SpriteRenderer>();
    _imageSize = _renderer->Size() * glm::abs(Vec2(GetNode().LossyScale()));
    // The seconds it takes to scroll by one unit of offset: a speed of (0.3, 0.4) has a length of
    // 0.5, which gives 2.
    _desiredDistance = _offcetSpeed == Vec2(0) ? 0 : 1 / Length(_offcetSpeed);
}

float ParallaxSpriteImage::Width() const {
    // Measured anew at each call, so it follows changes of scale, unlike `_imageSize`.
    return _renderer->Size().x * std::abs(GetNode().LossyScale().x);
}

ParallaxSpriteImage& ParallaxSpriteImage::Duplicate() const {
    Node& node = GetNode().Parent()->AddChild(GetNode().Name(), GetNode().LocalPosition());
    // Inactive while it is being filled in, because `Awake` needs the renderer, its size and the
    // scroll speed.
    node.SetActive(false);
    node.SetLocalScale(GetNode().LocalScale());

    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSprite(_renderer->Sprite());
    renderer.SetSize(_renderer->Size());
    renderer.Color = _renderer->Color;
    renderer.Material = _renderer->Material;
    renderer.SortingLayer = _renderer->SortingLayer;
    renderer.SortingOrder = _renderer->SortingOrder;

    auto& copy = node.AddComponent<ParallaxSpriteImage>();
    copy._offcetSpeed = _offcetSpeed;
    copy._moveOverTime = _moveOverTime;
    copy._time = _time;
    node.SetActive(true);
    return copy;
}

void ParallaxSpriteImage::Update() {
    // During a rest neither the offset nor the clock advances, so scrolling resumes where it
    // stopped.
    if (_offcetSpeed == Vec2(0) || _rest.IsRunning()) {
        return;
    }
    Vec2& offset = _renderer->Material.TextureOffset;
    offset += _offcetSpeed * Time::Delta();
    if (offset.x >= MaxTextureOffset || offset.y >= MaxTextureOffset) {
        offset = {};
    }

    _currentTime += Time::Delta();
    if (_currentTime >= _desiredDistance) {
        _currentTime = 0;
        if (_moveOverTime) {
            _rest = Rest();
        }
    }
}

Routine ParallaxSpriteImage::Rest() {
    // The wait is all it does. `Update` only checks whether it is still running.
    co_await Seconds(_time);
}

}  // namespace plonx
