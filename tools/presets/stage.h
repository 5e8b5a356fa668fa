#pragma once

#include <string>

#include "game/objects/object_controller.h"
#include "support/game_shortcuts.h"

namespace plonx {

/// A location in which time stands still while a scene is set up, with the objects and tools that a player has.
class Stage {
public:
    /// A placed object, and the box around it as it was placed.
    struct Prop {
        Ref<ObjectController> Object;
        Rect Bounds;

        Vec2 Middle() const { return Bounds.Center(); }
        Vec2 Top() const { return {Middle().x, Bounds.Max.y}; }
        const Prop& Frozen() const;
        const Prop& FacingLeft() const;
    };

    /// Looks at `middle`. The zoom is half the height of the view.
    Stage(Player& player, const std::string& location, Vec2 middle, float zoom);

    /// Puts a catalogue object down with the middle of its underside at `foot`.
    Prop Stand(const std::string& id, Vec2 foot, float degrees = 0);

    /// Draws a rope, a spring, a bar or a wire from a point of one object to a point of another.
    void Join(const std::string& tool, const Prop& first, Vec2 firstPoint, const Prop& second, Vec2 secondPoint);
    void Join(const std::string& tool, const Prop& first, const Prop& second);
    /// Taps a point in view with a nail, a hinge or a staple.
    void Pin(const std::string& tool, Vec2 point);

    /// Lets time run, so that everything comes to rest.
    void Settle(float seconds);

private:
    void LeaveTool();

    Player& _player;
    GameShortcuts _game{_player};
};

}  // namespace plonx
