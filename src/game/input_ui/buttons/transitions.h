#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/graphics/ui_image.h"
#include "game/common/prelude.h"

namespace plonx {

/// The look of a button or a list cell. The pointer stays where a finger lifted, so the last thing tapped is hovered.
enum class ButtonState { Normal = 0, Hovered = 1, Pressed = 2, Disabled = 3, Select = 4 };
inline constexpr std::size_t ButtonStateCount = 5;

/// Shows a state on one graphic.
class ITransition {
public:
    virtual ~ITransition() = default;
    /// Does nothing without a target.
    virtual void Set(ButtonState state) const = 0;
};

/// A colour for each state, in the order of the states.
struct ColorTransition final : ITransition {
    Ref<Graphic> Target;
    std::array<Color, ButtonStateCount> Colors;

    ColorTransition() = default;
    ColorTransition(Ref<Graphic> target, const std::array<Color, ButtonStateCount>& colors)
        : Target(target), Colors(colors) {}

    void Set(ButtonState state) const override;
};

/// A sprite for each state, in the order of the states. An empty one shows the image's own.
struct SpriteTransition final : ITransition {
    Ref<UiImage> Target;
    std::array<SpritePtr, ButtonStateCount> Sprites;

    SpriteTransition() = default;
    SpriteTransition(Ref<UiImage> target, std::array<SpritePtr, ButtonStateCount> sprites)
        : Target(target), Sprites(std::move(sprites)) {}

    void Set(ButtonState state) const override;
};

/// All that changes with a widget's state.
struct TransitionCollection {
    std::vector<ColorTransition> ColorTransitions;
    std::vector<SpriteTransition> SpriteTransitions;

    void Add(ColorTransition transition) { ColorTransitions.push_back(std::move(transition)); }
    void Add(SpriteTransition transition) { SpriteTransitions.push_back(std::move(transition)); }
    /// Ignores a transition that is not one of its own.
    void Remove(const ITransition& transition);
    /// Sets the colours, then the sprites.
    void Set(ButtonState state) const;
};

}  // namespace plonx
