#pragma once

#include <string_view>

namespace engine {
class UiSlider;
}

namespace plonx {

class Player;

/// Works a location's settings popup with a real finger. Each call returns when what it set fading has come to rest,
/// and throws when it cannot be done.
class SettingsPlayer {
public:
    explicit SettingsPlayer(Player& player) : _player(player) {}

    /// The slider of that name, shown or not.
    static engine::UiSlider& Slider(std::string_view name);

    /// It opens at the page that it showed last, which at first is the location's.
    void Open() { Choose("Settings"); }
    void Close() { Choose("CloseButton"); }
    void Choose(std::string_view label);
    /// Drags the slider's handle to where it has that value.
    void Slide(std::string_view name, float value);

private:
    Player& _player;
};

}  // namespace plonx
