/*
 * Tints and fades an object's sprites, keeping a `ColorData` for each renderer. Every change or
 * reset hands a small edit to `Repaint`, which applies it to each sprite's data and writes the
 * resolved colour to the renderer. `Repaint` collects the sprites itself if needed, so a change
 * may come before `Awake`.
 */
#include "game/objects/colors/override_object_color_controller.h"

#include "engine/render/renderers/sprite_renderer.h"

namespace plonx {

template <class Change>
void OverrideObjectColorController::Repaint(Change change) {
    TryToInitialize();
    for (TintedSprite& sprite : _sprites) {
        if (SpriteRenderer* renderer = sprite.Renderer.Get()) {
            change(sprite.Colors);
            renderer->Color = sprite.Colors.GetColor();
        }
    }
}

bool OverrideObjectColorController::TryToInitialize() {
    // Collects once only. A second pass would list the sprites twice and take tinted colours for
    // their defaults. Renderers added to the object later are therefore not painted.
    if (std::exchange(_initialized, true)) {
        return false;
    }
    for (SpriteRenderer* renderer : GetNode().GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->GetNode().GetComponent<IgnoreOverrideObjectCollorTag>()) {
            _sprites.push_back({renderer, ColorData(renderer->Color)});
        }
    }
    return true;
}

void OverrideObjectColorController::ChangeColor(Color targetColor, ChangeColorInvokerType invokerType) {
    Repaint([&](ColorData& data) { data.SetColor(invokerType, targetColor); });
}

void OverrideObjectColorController::LerpColor(Color color, float t, ChangeColorInvokerType invokerType) {
    // Starts from the default colour, not the present one, so repeated calls do not add up: a red
    // of 0.2 towards 1 at 0.5 gives 0.6 each time.
    Repaint([&](ColorData& data) { data.SetColor(invokerType, Lerp(data.DefaultColor(), color, t)); });
}

void OverrideObjectColorController::ResetColor(ChangeColorInvokerType invokerType) {
    Repaint([&](ColorData& data) { data.ResetColor(invokerType); });
}

void OverrideObjectColorController::ChangeAlpha(float alpha, ChangeColorInvokerType invokerType) {
    Repaint([&](ColorData& data) { data.SetAlpha(invokerType, alpha); });
}

void OverrideObjectColorController::ResetAlpha(ChangeColorInvokerType invokerType) {
    Repaint([&](ColorData& data) { data.ResetAlpha(invokerType); });
}

void OverrideObjectColorController::ResetAll(ChangeColorInvokerType invokerType) {
    Repaint([&](ColorData& data) { data.Reset(invokerType); });
}

void OverrideObjectColorController::Awake() {
    BaseObjectComponent::Awake();
    TryToInitialize();
}

}  // namespace plonx
