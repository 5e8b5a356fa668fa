/*
 * Runs three kinds of tutorial step as coroutines: a guide line, an animated hint, and a button
 * that the player must click. Handle shows its part, suspends until the player has answered, then
 * logs the step's analytics name. The button step also puts up a dot, a fade and the hand, and its
 * Release takes the dot and the fade down again.
 */
#include "game/tutorial/handlers/basic_handlers.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/input_ui/buttons/button.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"

namespace plonx {

DudeStepHandler::DudeStepHandler(std::shared_ptr<const DudePopupSequence> step, TutorialDudePopup& popup)
    : _step(std::move(step)), _popup(popup) {}

Task<> DudeStepHandler::Handle() {
    co_await _popup.Init(_step->DudeStep);
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
}

GifPopupHandler::GifPopupHandler(std::shared_ptr<const GifPopupSequence> step, UITutorialTutorialFactory& factory)
    : _step(std::move(step)), _factory(factory) {}

Task<> GifPopupHandler::Handle() {
    if (PopupRoadSign* popup = _factory.CreateTutorialRoadSignPopup(_step->RoadSignPath, _step->TutorialPath,
                                                                    _step->Title, _step->Description)) {
        co_await popup->AwaitClose();
    }
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
}

// _step is declared before _dudeStep, so the pointer has already moved into _step when the guide
// line is read from it; the parameter is empty by then.
ButtonTutorialHandler::ButtonTutorialHandler(std::shared_ptr<const TutorialSequenceButton> step,
                                             GameGuiDotMapper& mapper, HandTutorialService& hand,
                                             TutorialDudePopup& popup)
    : _step(std::move(step)), _dudeStep(_step->DudeStep), _mapper(mapper), _hand(hand), _popup(popup) {}

Task<> ButtonTutorialHandler::Handle() {
    constexpr float StrayTouchLock = 0.4f;
    _mapper.SetLockUIByTime(StrayTouchLock);
    const auto anchors = Scenes::FindComponents<RedDotPlacement>(Inactive::Include);
    // Inactive anchors are searched too, and the first whose TargetName equals NameButton is
    // taken.
    const auto anchor = std::ranges::find(anchors, _step->NameButton, &RedDotPlacement::TargetName);
    if (anchor == anchors.end()) {
        throw std::runtime_error(fmt::format("No dot anchor is named \"{}\"", _step->NameButton));
    }
    Button* button = (*anchor)->GetNode().GetComponentInParent<Button>();
    if (!button) {
        throw std::runtime_error(fmt::format("The dot anchor \"{}\" is on no button", _step->NameButton));
    }
    _anchor = *anchor;
    _anchor->SetDotStatus(true);
    if (_step->ShowDude) {
        // Not awaited, so the handler goes on to the fade, the hand and the click without waiting
        // for the guide line to finish.
        _popup.Init(_dudeStep);
    }
    _mapper.SetFadeToUIObject(&button->GetNode(), true);
    _hand.MoveHandToPosition(_anchor.Get());
    _hand.SetHandState(HandTutorialStep::Tap);

    const Completion<> clicked;
    // The callback's copy of clicked shares its state with the local one, so completing it ends
    // the wait below. It unsubscribes itself, so a second click does nothing here.
    button->Clicked.Subscribe(this, [clicked, button = Ref(button), this] {
        clicked.Complete();
        button->Clicked.Unsubscribe(this);
    });
    co_await clicked.AsTask();
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
    Release();
    co_await NextFrame();
}

void ButtonTutorialHandler::Release() {
    if (_anchor) {
        _anchor->SetDotStatus(false);
    }
    _mapper.ClearFade();
}

}  // namespace plonx
