#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys that mean something to the game or to a text field.
enum class Key {
    None,
    Escape,
    Space,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    A,
    C,
    D,
    J,
    S,
    V,
    W,
    X,
    Z,
    F1,
    Count,
};

/// The key with this name ("escape", "Left", "w"), in either case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
