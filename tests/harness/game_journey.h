#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/common/prelude.h"
#include "support/game_shortcuts.h"
#include "support/player.h"
#include "support/recorded_analytics.h"

namespace plonx {

/// The whole game for a player who has been through the consent and the tutorial, and so starts in the main menu.
class GameJourney : public testing::Test {
protected:
    /// Starts the game, or quits and starts it again, with the player's options as they now are.
    void Launch();
    /// Taps, and waits for what slides or fades in answer.
    void Choose(std::string_view label);
    /// Runs frames until no scene is being loaded.
    void FinishLoading();
    /// Loads a level of the saucer as the menu's loader would.
    void PlayCowLevel(const std::string& levelId);

    /// From the main menu into the first location.
    void EnterLocation();
    void OpenSettings() { Choose("Settings"); }
    /// From a location to the main menu, by way of the settings and without saving.
    void LeaveLocation();

    /// Whether a text that holds these words is on an active node.
    static bool Shows(std::string_view words);

    /// The first `T` in any scene, or the one on the first node of that name. Throws when there is none.
    template <class T>
    static T& Find(std::string_view name = {}) {
        for (T* component : Scenes::FindComponents<T>(Inactive::Include)) {
            if (name.empty() || component->GetNode().Name() == name) {
                return *component;
            }
        }
        throw std::runtime_error(fmt::format("There is no {} '{}'", TypeName<T>(), name));
    }

    /// Called at the start of each run, before the game's first frame.
    std::function<void()> _prepare = [] {};
    RecordedAnalytics _events;
    Player _player{{.Start = [] {}}};
    GameShortcuts _shortcuts{_player};
};

}  // namespace plonx
