/*
 * Applies a state by using its number as an index, so Pressed (2) takes the third entry of an
 * array. The enum's order and the arrays must therefore change together; `at` throws for a state
 * past the end.
 */
#include "game/input_ui/buttons/transitions.h"

namespace plonx {

void ColorTransition::Set(ButtonState state) const {
    if (Target) {
        Target->Color = Colors.at(static_cast<std::size_t>(state));
    }
}

void SpriteTransition::Set(ButtonState state) const {
    if (Target) {
        Target->OverrideSprite = Sprites.at(static_cast<std::size_t>(state));
    }
}

void TransitionCollection::Remove(const ITransition& transition) {
    // Compares addresses, so an equal copy does not match.
    const auto isIt = [&transition](const ITransition& listed) { return &listed == &transition; };
    std::erase_if(ColorTransitions, isIt);
    std::erase_if(SpriteTransitions, isIt);
}

void TransitionCollection::Set(ButtonState state) const {
    for (const ColorTransition& transition : ColorTransitions) {
        transition.Set(state);
    }
    for (const SpriteTransition& transition : SpriteTransitions) {
        transition.Set(state);
    }
}

}  // namespace plonx
