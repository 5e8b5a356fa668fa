#pragma once

#include "game/common/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

/// One tile of a background layer, drawn by the sprite renderer on its node. It can scroll its picture.
class ParallaxSpriteImage final : public Component {
public:
    /// In repeats of the picture each second.
    Vec2 _offcetSpeed;
    /// Whether it rests after each repeat, and for how many seconds.
    bool _moveOverTime = false;
    float _time = 0;

    /// Its size in the world when it woke.
    Vec2 ImageSize() const { return _imageSize; }
    /// Its width in the world now, which follows the zoom.
    float Width() const;

    void UpdatePosition(Vec2 delta) { MovePosition(GetNode().Position() + delta); }
    void MovePosition(Vec2 position) { GetNode().SetPosition(position); }
    bool CheckIsInLocalBounds(Vec2 bounds) const { return CheckIsInLocalBoundX(GetNode().Position().x, bounds.x / 2); }
    bool CheckIsInLocalBoundX(float x, float maxDistance) const { return std::abs(x) <= _imageSize.x + maxDistance; }

    /// A new sibling that looks and scrolls like this tile.
    ParallaxSpriteImage& Duplicate() const;

private:
    void Awake() override;
    void Update() override;
    Routine Rest();

    Ref<SpriteRenderer> _renderer;
    Vec2 _imageSize;
    /// The seconds that one repeat takes, and how many of them have passed.
    float _desiredDistance = 0;
    float _currentTime = 0;
    Routine _rest;
};

}  // namespace plonx
