#pragma once

#include <gtest/gtest.h>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {

/// The real game, in its default location, whose ground is at y = 0.
class LocationTest : public testing::Test {
protected:
    /// A screen point in the sky, clear of the interface.
    static constexpr Vec2 EmptySpace{960, 780};

    void SetUp() override { Shortcuts.FinishStarting(); }

    ObjectController& Spawn(const std::string& item, Vec2 position) { return Shortcuts.Spawn(item, position); }

    template <class T>
    static T& Service() {
        return Scenes::Active().Services().Resolve<T>();
    }

    /// The first `T` in the scene. Throws when there is none.
    template <class T>
    static T& Find() {
        return *Ref<T>(Scenes::Active().FindComponent<T>(Inactive::Include));
    }

    /// The first `T` at or below the object's node. Throws when there is none.
    template <class T>
    static T& PartOf(const Component& object) {
        return *Ref<T>(object.GetNode().GetComponentInChildren<T>(Inactive::Include));
    }

    Player Game;
    GameShortcuts Shortcuts{Game};
};

}  // namespace plonx
