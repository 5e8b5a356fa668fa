/*
 * Evaluates a keyed curve by finding the keys on either side of a time and blending their values.
 * For a smooth curve the constructor works out one slope per key, and `Evaluate` looks them up by
 * the key's index.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)), _shape(shape) {
    if (_shape != Shape::Smooth) {
        return;
    }
    _slopes.reserve(_keys.size());
    for (std::size_t index = 0; index < _keys.size(); ++index) {
        _slopes.push_back(SlopeAt(index));
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    std::size_t next = 0;
    // Stops at the first key later than `time`, so the last of several keys at one time wins, and
    // `span` below is above zero.
    while (next < _keys.size() && _keys[next].Time <= time) {
        ++next;
    }
    if (next == 0) {
        return _keys.front().Value;
    }
    const Key& from = _keys[next - 1];
    if (next == _keys.size() || _shape == Shape::Step) {
        return from.Value;
    }
    const Key& to = _keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_shape == Shape::Linear) {
        return Mix(from.Value, to.Value, t);
    }
    // Zero at both keys, this adds only their slopes, as the blend below is flat there.
    const float bend = t * (1 - t) * span * (_slopes[next - 1] * (1 - t) - _slopes[next] * t);
    return Mix(from.Value, to.Value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) {
        return 0;
    }
    // The harmonic mean, flat at a peak, is what keeps the curve between its keys.
    const float before = SlopeBetween(_keys[index - 1], _keys[index]);
    const float after = SlopeBetween(_keys[index], _keys[index + 1]);
    // Slopes of 1 and 3 give 1.5; the test also keeps opposite slopes from dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
