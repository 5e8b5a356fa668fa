/*
 * Finds a key by its name with a linear search that ignores case; two names may share a key, as
 * "enter" and "return" do, and an unlisted name gives nullopt.
 */
#include "engine/input/key.h"

#include <utility>

#include "engine/core/text.h"

namespace engine {
namespace {

// A new Key value cannot be found by name until it has a row here.
constexpr std::pair<std::string_view, Key> KeyNames[] = {
    {"escape", Key::Escape},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"home", Key::Home},
    {"end", Key::End},
    {"shift", Key::Shift},
    {"control", Key::Control},
    {"ctrl", Key::Control},
    {"a", Key::A},
    {"c", Key::C},
    {"d", Key::D},
    {"j", Key::J},
    {"s", Key::S},
    {"v", Key::V},
    {"w", Key::W},
    {"x", Key::X},
    {"z", Key::Z},
    {"f1", Key::F1},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [known, key] : KeyNames) {
        if (EqualsIgnoringCase(name, known)) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace engine
