#pragma once

#include <functional>
#include <memory>

#include "game/common/prelude.h"
#include "game/tutorial/data/tutorial_sequence.h"

namespace plonx {

/// Carries out one step of the onboarding. One is made for each step, just before it, and `Handle` is called once.
/// It is an `Object` so that the routines that it leaves running end with the scene, not with the step.
class TutorialHandler : public Object {
public:
    /// Ends when the player has done what the step asks.
    virtual Task<> Handle() = 0;
    /// Gives back all that the step holds of the HUD, as at its end, after it has failed.
    virtual void Release() {}
};

using TutorialHandlerPtr = std::unique_ptr<TutorialHandler>;

/// A step that asks nothing, done as it starts.
class EmptyTutorialHandler final : public TutorialHandler {
public:
    Task<> Handle() override;
};

/// A step for the character's inventory, done as it starts.
class InventoryTutorialHandler final : public TutorialHandler {
public:
    Task<> Handle() override;
};

/// Makes the handler of each kind of step. A kind whose maker is missing gets none.
class TutorialHandlerFactory {
public:
    template <class Step>
    using Maker = std::function<TutorialHandlerPtr(std::shared_ptr<Step>)>;

    Maker<FromObjectToObjectTutorial> ObjectToObject;
    Maker<TutorialSequenceButton> Button;
    /// Given a record of either equipment kind.
    Maker<TutorialSequence> Equipment;
    std::function<TutorialHandlerPtr()> Inventory;
    Maker<TutorialSequenceItemOfferPopup> ItemOffer;
    Maker<TutorialSequenceLibrary> Library;
    Maker<TutorialSequenceObjectMenu> ObjectMenu;
    Maker<TutorialSequenceTool> Tool;
    Maker<ShootTutorialSequence> Shoot;
    Maker<DudePopupSequence> DudeLine;
    Maker<GifPopupSequence> GifPopup;

    /// The handler of the step, tested kind by kind in a fixed order, or null.
    TutorialHandlerPtr CreateHandler(const TutorialSequencePtr& sequence) const;
};

}  // namespace plonx
