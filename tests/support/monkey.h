#pragma once

#include <cstdint>

#include "engine/core/random.h"

namespace plonx {

class Player;

/// Plays at random with one to three fingers, aiming at the controls and the bodies that are on the screen. It has
/// its own randomness, so the same seed plays the same game.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed);

    /// Plays whole gestures until this much time has passed. It starts and ends with every finger lifted.
    void Play(float seconds);

private:
    void PlayGesture();
    void DragWithFingers(engine::Vec2 from, int fingerCount);
    void LiftFingers();
    bool Chance(float probability) { return _random.Value() < probability; }

    /// The last two fall back on any point.
    engine::Vec2 AnyPoint();
    engine::Vec2 ControlPoint();
    engine::Vec2 BodyPoint();

    Player& _player;
    engine::RandomSource _random;
};

}  // namespace plonx
