#pragma once

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {

/// The processor time that the calling thread spends on the work.
double ThreadMilliseconds(const std::function<void()>& work);
/// The same with the background threads' share, for work that uses them.
double ProcessMilliseconds(const std::function<void()>& work);

/// Makes a benchmark run its scene once: it reports through its counters, and a scene holds many samples already.
void RunsOnce(benchmark::internal::Benchmark* benchmark);

/// What a run of frames has cost.
struct FrameCosts {
    /// Of each frame, in order.
    std::vector<double> Milliseconds;
    /// Of the busiest frame.
    std::size_t DrawCalls = 0;
    /// Of building the draw lists, in all frames together: a part of their `Milliseconds`.
    double DrawingMilliseconds = 0;

    double Total() const;
    double Mean() const { return Total() / static_cast<double>(Milliseconds.size()); }
    /// The time that this share of the frames stay within.
    double Percentile(double share) const;
};

/// The real game, in its default location, whose ground is at y = 0.
class BenchGame {
public:
    Player Game;
    GameShortcuts Shortcuts{Game};

    BenchGame();

    /// A character in its everyday clothes, with its feet at the point.
    ObjectController& SpawnRagdoll(Vec2 feet);
    /// A row of characters with a wound in every bone, and a stack of crates after each.
    void SpawnWounded(int ragdolls, int cratesEach);
    /// One of several everyday kinds, by turns.
    ObjectController& SpawnProp(Vec2 position);
    /// Draws the view back until it shows this width of the ground, so that nothing is spared drawing.
    static void Show(float width);

    /// Runs frames, each with its draw list, for as long as the condition holds.
    FrameCosts PlayWhile(const std::function<bool()>& goesOn);
    FrameCosts Play(float seconds);

private:
    std::size_t _propCount = 0;
};

}  // namespace plonx
