#pragma once

namespace engine {

class Mixer;

/// What holds for all sound at once.
class Audio {
public:
    /// While paused nothing is heard and every source keeps its place. It lasts across scenes.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// Real seconds since the run began, less those spent paused. Sources go by it, so that they behave the same with
    /// and without a sound device.
    static double Now();

    /// Where sound goes; null when there is no device. The mixer must outlive the run.
    static Mixer* Output();
    static void SetOutput(Mixer* mixer);
};

}  // namespace engine
