#pragma once

#include <vector>

#include "game/objects/colors/color_data.h"
#include "game/objects/components/base_object_component.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

/// A sprite on the same node is never tinted or faded with its object.
class IgnoreOverrideObjectCollorTag final : public Component {};

/// Holds the colour overrides of the sprites that were active at and below its node when it was added.
class OverrideObjectColorController final : public BaseObjectComponent {
public:
    /// Notes the sprites and their own colours. False if that has been done.
    bool TryToInitialize();

    void ChangeColor(Color targetColor, ChangeColorInvokerType invokerType);
    /// Tints each sprite this far from its own colour towards the given one; `t` is clamped to 0..1.
    void LerpColor(Color color, float t, ChangeColorInvokerType invokerType);
    void ResetColor(ChangeColorInvokerType invokerType);
    void ChangeAlpha(float alpha, ChangeColorInvokerType invokerType);
    void ResetAlpha(ChangeColorInvokerType invokerType);
    void ResetAll(ChangeColorInvokerType invokerType);

private:
    struct TintedSprite {
        Ref<SpriteRenderer> Renderer;
        ColorData Colors;
    };

    void Awake() override;
    template <class Change>
    void Repaint(Change change);

    std::vector<TintedSprite> _sprites;
    bool _initialized = false;
};

}  // namespace plonx
