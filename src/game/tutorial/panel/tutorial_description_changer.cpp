/*
 * Shows a description when the signal bus asks for one and hides it at the next pointer press.
 * Construct makes both subscriptions and then hides the panel, so the panel has to receive the
 * signal while its node is inactive.
 */
#include "game/tutorial/panel/tutorial_description_changer.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

void TutorialDescriptionChanger::Construct(Container& container) {
    // Both subscriptions end with the panel.
    _signalBus = &container.Resolve<SignalBus>();
    _intersectionHandler = &container.Resolve<IntersectionHandler>();
    // The press's own data is ignored: where it lands and what it hits make no difference to the
    // hiding.
    _intersectionHandler->OnPointerDownIntersectionsData.Subscribe(
        this, [this](const InputDataPtr&, const IntersectionsData&) { GetNode().SetActive(false); });
    _signalBus->Subscribe<UiSignals::ShowTutorialRequestSignal>(this,
                                                                &TutorialDescriptionChanger::UpdateDescriptionView);
    GetNode().SetActive(false);
}

void TutorialDescriptionChanger::UpdateDescriptionView(const UiSignals::ShowTutorialRequestSignal& signal) {
    GetNode().SetActive(true);
    ChangeDescription(signal.DescriptionChanger);
}

void TutorialDescriptionChanger::ChangeDescription(const std::string& text) {
    _tutorialText->SetText(text);
}

}  // namespace plonx
