#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/event.h"

namespace engine {

struct RuntimeOptions {
    /// In a driven run nothing depends on real time: the wall clock advances with the frames, and background work
    /// finishes at the start of the next frame.
    bool IsDriven = true;
    std::uint64_t Seed = 1;
};

/// One run of the game: it seeds the engine, runs its frames, and at its end releases everything. One at a time.
class Runtime {
public:
    static constexpr float DefaultFrameTime = 1.0f / 120;

    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs every phase but drawing, for a frame that took this much real time.
    void RunFrame(float seconds = DefaultFrameTime);
    void RunFrames(int count);
    /// Runs frames of the default length for this much real time.
    void RunFor(float seconds);

    static bool IsDriven();

    /// Something outside the game takes the whole machine, as a full-screen advertisement does on a phone. While a
    /// holder is set, a frame gathers the input and hands its real time to the holder, and nothing else runs: the
    /// clocks stand still, and the next frame that runs is as long as all that the hold took.
    static void Hold(std::function<void(float seconds)> holder);
    static void Release();
    static bool IsHeld();

    /// The stages of the end of a run, before the `PerRun` objects go.
    enum class Ending {
        Scenes,   ///< Every scene is unloaded.
        Work,     ///< Background work is finished, and waiting tasks are dropped.
        Storage,  ///< What is still in memory is written out.
    };
    static Event<>& On(Ending stage);

    /// Ends the current run. The destructor does this; so does the test harness, for tests that made no `Runtime`.
    static void EndRun();
};

}  // namespace engine
