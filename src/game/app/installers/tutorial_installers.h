#pragma once

#include <memory>
#include <string>

#include "engine/injection/container.h"
#include "game/tutorial/data/tutorial_sequence.h"

namespace engine {
class UiRect;
}

namespace plonx {

class DialogGUI;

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

/// Binds the scene's dialog, and shows it until it is answered once: either answer stores true under the key.
struct WelcomeInstaller {
    DialogGUI* _dialogGUI = nullptr;
    /// A flag in the preferences.
    std::string _key;

    void Install(Container& container) const;
};

}  // namespace plonx
