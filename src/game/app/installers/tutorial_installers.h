#pragma once

#include <memory>

#include "engine/injection/container.h"
#include "game/tutorial/data/tutorial_sequence.h"

namespace engine {
class UiRect;
}

namespace plonx {

/// Binds the onboarding of a location: its runner with the script, and the makers of its step handlers.
struct FactoriesInstaller {
    std::shared_ptr<const DotTutorialSequenceData> Script;
    /// Where the pointing hand is made.
    UiRect* HandRoot = nullptr;

    void Install(Container& container) const;
};

/// Binds the guide's lines.
struct DudeTutorialDataInstaller {
    std::shared_ptr<TutorialDudeData> DudeData;

    void Install(Container& container) const { container.BindShared(DudeData); }
};

}  // namespace plonx
