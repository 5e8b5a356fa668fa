#pragma once

#include <string>

#include "game/common/prelude.h"
#include "game/common/signals.h"

namespace engine {
class SignalBus;
class UiText;
}  // namespace engine

namespace plonx {

class IntersectionHandler;

/// A small panel of the location's HUD that shows a preset's description when asked, until the next touch.
class TutorialDescriptionChanger final : public Component {
public:
    Ref<UiText> _tutorialText;

    void Construct(Container& container) override;
    void UpdateDescriptionView(const UiSignals::ShowTutorialRequestSignal& signal);
    void ChangeDescription(const std::string& text);

private:
    SignalBus* _signalBus = nullptr;
    IntersectionHandler* _intersectionHandler = nullptr;
};

}  // namespace plonx
