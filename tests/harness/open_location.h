#pragma once

#include <gtest/gtest.h>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/objects/object_controller.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {

/// The real game on a 1600 by 800 screen, for tests of what goes on inside a location.
class OpenLocationTest : public testing::Test {
protected:
    /// A point of the sky, clear of the interface.
    static constexpr Vec2 EmptySpace{800, 600};

    template <class T>
    static T& Service() {
        return Scenes::Active().Services().Resolve<T>();
    }

    template <class T>
    static T& Find() {
        T* component = Scenes::Active().FindComponent<T>(Inactive::Include);
        if (!component) {
            throw std::logic_error(fmt::format("The scene has no {}", TypeName<T>()));
        }
        return *component;
    }

    Node& SpawnCrate(Vec2 position) { return game.Spawn("crate", position).GetNode(); }

    Player player{{.Width = 1600, .Height = 800}};
    GameShortcuts game{player};
};

}  // namespace plonx
