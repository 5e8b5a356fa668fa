#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world.h>

namespace engine {

/// Destroys fixtures without Box2D's search of its buffer of moved proxies.
///
/// Box2D looks for each destroyed proxy through all the proxies that were made or moved since the last step, to take
/// it out of the pairs to come. When a scene is replaced in one frame, every old fixture is looked for through every
/// new one, and every loaded collider that is rebuilt through all the others. This reads that buffer once, notes
/// where each proxy is in it, takes a destroyed proxy out there itself and hides the buffer from Box2D's search, so
/// that Box2D's state after it is exactly what its own search would have left. A proxy whose entry was taken out
/// behind its back is left to the search.
class MovedProxies {
public:
    explicit MovedProxies(b2World& world);

    void DestroyFixture(b2Body& body, b2Fixture* fixture);
    /// The step has paired every moved proxy and emptied the buffer.
    void Forget();

private:
    /// Where the buffer holds a proxy, as of its last reading.
    struct Note {
        std::uint32_t Mark = 0;
        /// Its last entry, from which `_earlier` leads to the others.
        int Last = 0;
        /// How many entries it has; none once it has been taken out.
        int Count = 0;
    };

    /// Notes what the buffer has gained since it was last read.
    void Read();
    /// Null unless the buffer holds the proxy.
    Note* Find(int proxyId);
    /// Whether every entry that the notes give the proxy still holds it, or it has none.
    bool IsNotedWhole(const int32* buffer, int proxyId) const;

    b2World& _world;
    /// By proxy, valid where its mark is the current one.
    std::vector<Note> _notes;
    std::uint32_t _mark = 1;
    /// How much of the buffer has been read since the last step.
    int _read = 0;
    /// For each entry read, the place of the entry before it of the same proxy, or -1.
    std::vector<int> _earlier;
    std::vector<int> _taken;
};

}  // namespace engine
