/*
 * Applies one list of sprite states for the wreck and another, noted at the start, for the whole
 * object.
 */
#include "game/objects/destruction/enable_sprite_on_destroy.h"

#include "engine/render/renderers/sprite_renderer.h"

namespace plonx {

namespace {

void Apply(const std::vector<EnableSpriteOnDestroy::Settings>& settings) {
    for (const auto& [isEnabled, sprite] : settings) {
        if (sprite) {
            sprite->SetEnabled(isEnabled);
        }
    }
}

}  // namespace

void EnableSpriteOnDestroy::Start() {
    for (const Settings& setting : _settings) {
        // Noted before the base starts, so that the states are the object's own. An empty sprite
        // is noted as off, and `Apply` passes over it.
        _whole.push_back({setting.Sprite && setting.Sprite->IsEnabled(), setting.Sprite});
    }
    WreckLookEffect::Start();
}

void EnableSpriteOnDestroy::ShowWreck() {
    Apply(_settings);
}

void EnableSpriteOnDestroy::ShowWhole() {
    Apply(_whole);
}

}  // namespace plonx
