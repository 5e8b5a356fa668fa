/*
 * Finds sliders by the name of their node, and works them and the popup's labelled controls
 * through the Player's finger.
 */
#include "support/settings_player.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_rect.h"
#include "game/common/prelude.h"
#include "support/player.h"

namespace plonx {

UiSlider& SettingsPlayer::Slider(std::string_view name) {
    for (UiSlider* slider : Scenes::FindComponents<UiSlider>(Inactive::Include)) {
        if (slider->GetNode().Name() == name) {
            return *slider;
        }
    }
    throw std::runtime_error(fmt::format("There is no slider '{}'", name));
}

void SettingsPlayer::Choose(std::string_view label) {
    constexpr float FadeSeconds = 0.7f;
    _player.Tap(label);
    _player.Wait(FadeSeconds);
}

void SettingsPlayer::Slide(std::string_view name, float value) {
    const UiSlider& slider = Slider(name);
    const auto track = slider.Handle->GetNode().Parent()->RequireComponent<UiRect>().WorldCorners();
    const Vec2 handle = slider.Handle->WorldCenter();
    // For a slider from 0 to 10, the value 2.5 gives 0.25, a quarter of the way between the
    // track's opposite corners. The drag keeps the handle's height, so only x changes.
    const float fraction = (value - slider.Min()) / (slider.Max() - slider.Min());
    _player.Drag(handle, {glm::mix(track[0].x, track[2].x, fraction), handle.y});
}

}  // namespace plonx
