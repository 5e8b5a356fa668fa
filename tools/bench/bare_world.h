#pragma once

#include <memory>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

namespace plonx {

/// A copy of a Box2D world's bodies, fixtures and joints as they stand, in a world of its own with nothing around it:
/// no listener, no game. What may touch what is still decided as the original's filter decides for the original
/// fixtures, since without it a character's bones would collide with each other.
class BareWorld final : b2ContactFilter {
public:
    explicit BareWorld(b2World& original);
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    b2World& Box() { return *_box; }

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    b2ContactFilter* _originalFilter;
    std::unique_ptr<b2World> _box;
};

}  // namespace plonx
