#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world.h>

namespace engine {

/// Destroys fixtures without Box2D's search of its buffer of moved proxies where a fixture's proxies are not in it.
///
/// Box2D looks for each destroyed proxy through all the proxies that were made or moved since the last step, to take
/// it out of the pairs to come. When a scene is replaced in one frame, every old fixture is looked for through every
/// new one. This keeps a note of the proxies in that buffer, read once, and hides the buffer from a destroy that would
/// find nothing in it, so that Box2D's state after it is exactly what its own search would have left.
class MovedProxies {
public:
    explicit MovedProxies(b2World& world);

    void DestroyFixture(b2Body& body, b2Fixture* fixture);
    /// The step has paired every moved proxy and emptied the buffer.
    void Forget();

private:
    bool MayHold(int proxyId);

    b2World& _world;
    /// The mark of each proxy that the buffer held when it was last read.
    std::vector<std::uint32_t> _marks;
    std::uint32_t _mark = 1;
    /// How much of the buffer has been read since the last step.
    int _read = 0;
};

}  // namespace engine
