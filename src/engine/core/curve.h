#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A function given by keys in rising time. It holds its end values outside them; without keys it is 0.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };

    /// Smooth passes through the keys without a corner and without overshooting them.
    enum class Shape { Linear, Smooth, Step };

    Curve() = default;
    Curve(std::initializer_list<Key> keys, Shape shape = Shape::Linear) : Curve(std::vector<Key>(keys), shape) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Linear);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    /// Of a smooth curve, the slope at each key, worked out once: an animation evaluates its curves in every frame.
    std::vector<float> _slopes;
    Shape _shape = Shape::Linear;
};

}  // namespace engine
