#pragma once

#include <map>
#include <string_view>

#include "game/common/prelude.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

/// A character as a picture only: the pictures of its bones, hinged together, with no physics.
class Marionette {
public:
    /// `art` is its folder in `assets/art/characters`. It stands on the new node, facing right.
    Marionette(Node& parent, std::string_view art, Vec2 position);

    Node& Root() const { return _root; }
    /// Puts on a garment of `assets/art/clothes`.
    void Wear(std::string_view garment) const;
    /// Turns a bone about its hinge, anticlockwise from the straight pose.
    void Turn(BoneType bone, float degrees) const;
    /// Swings it between two angles for ever. A swing each way takes this long.
    void Swing(BoneType bone, float from, float to, float seconds) const;

private:
    Node& _root;
    std::map<BoneType, Node*> _hinges;
};

}  // namespace plonx
