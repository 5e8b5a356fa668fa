#pragma once

#include <string>
#include <string_view>

#include "game/input_ui/menus/window_type.h"

namespace plonx {

enum class DeeplinkType { Empty = 0, Bundle = 1, Screen = 2, Preset = 3, Authorization = 4 };

/// What a link asks for. It travels as a signal.
struct DeeplinkCommand {
    DeeplinkCommand() = default;
    explicit DeeplinkCommand(std::string_view query) { DefineType(query); }
    explicit DeeplinkCommand(plonx::WindowType window)
        : WindowType(window), DeeplinkType(plonx::DeeplinkType::Screen) {}

    /// The first item that begins with a known key decides. Throws `std::invalid_argument` if it lacks its value.
    void DefineType(std::string_view query);

    std::string BundleId;
    /// For an authorization, the login code.
    std::string PresetId;
    /// The "state" item wherever it stands: which login a code answers.
    std::string State;
    plonx::WindowType WindowType = plonx::WindowType::MainWindow;
    plonx::DeeplinkType DeeplinkType = plonx::DeeplinkType::Empty;
};

}  // namespace plonx
