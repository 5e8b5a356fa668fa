#pragma once

#include <memory>

#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {

class Button;
class GameGuiDotMapper;
class HandTutorialService;
class RedDotPlacement;
class TutorialDudePopup;
class UITutorialTutorialFactory;

/// Shows the step's guide line, and waits for its tap if it asks for one.
class DudeStepHandler final : public TutorialHandler {
public:
    DudeStepHandler(std::shared_ptr<const DudePopupSequence> step, TutorialDudePopup& popup);
    Task<> Handle() override;

private:
    std::shared_ptr<const DudePopupSequence> _step;
    TutorialDudePopup& _popup;
};

/// Shows the step's animated hint and waits until the player closes it.
class GifPopupHandler final : public TutorialHandler {
public:
    GifPopupHandler(std::shared_ptr<const GifPopupSequence> step, UITutorialTutorialFactory& factory);
    Task<> Handle() override;

private:
    std::shared_ptr<const GifPopupSequence> _step;
    UITutorialTutorialFactory& _factory;
};

/// Waits for the first click of the button under the dot anchor of the step's name.
class ButtonTutorialHandler final : public TutorialHandler {
public:
    ButtonTutorialHandler(std::shared_ptr<const TutorialSequenceButton> step, GameGuiDotMapper& mapper,
                          HandTutorialService& hand, TutorialDudePopup& popup);
    Task<> Handle() override;
    void Release() override;

private:
    std::shared_ptr<const TutorialSequenceButton> _step;
    TutorialDudeStep _dudeStep;
    GameGuiDotMapper& _mapper;
    HandTutorialService& _hand;
    TutorialDudePopup& _popup;
    Ref<RedDotPlacement> _anchor;
};

}  // namespace plonx
