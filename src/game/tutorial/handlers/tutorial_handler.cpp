/*
 * Turns a step's record into the handler that carries it out. `CreateHandler` finds the record's
 * concrete type by casting and passes it, already cast, to the maker registered for that type,
 * while the empty step is built directly. The two handlers defined here finish at once.
 */
#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {
namespace {

template <class Step>
TutorialHandlerPtr Make(const TutorialHandlerFactory::Maker<Step>& maker, const std::shared_ptr<Step>& step) {
    // An empty `std::function` throws when called, so a kind without a maker yields null here
    // instead.
    return maker ? maker(step) : nullptr;
}

}  // namespace

Task<> EmptyTutorialHandler::Handle() {
    co_return;
}

Task<> InventoryTutorialHandler::Handle() {
    co_return;
}

// A dynamic cast also accepts derived types, so a kind derived from another must be tested before
// its base. Callers must expect null, which stands for a null record, an unknown kind or a missing
// maker.
TutorialHandlerPtr TutorialHandlerFactory::CreateHandler(const TutorialSequencePtr& sequence) const {
    if (!sequence) {
        return nullptr;
    }
    if (auto step = std::dynamic_pointer_cast<FromObjectToObjectTutorial>(sequence)) {
        return Make(ObjectToObject, step);
    }
    if (auto step = std::dynamic_pointer_cast<TutorialSequenceButton>(sequence)) {
        return Make(Button, step);
    }
    if (std::dynamic_pointer_cast<TutorialSequenceEmpty>(sequence)) {
        return std::make_unique<EmptyTutorialHandler>();
    }
    // One maker serves both kinds, so it receives the record uncast and has to tell them apart
    // itself.
    if (std::dynamic_pointer_cast<TutorialSequenceEquipmentDress>(sequence) ||
        std::dynamic_pointer_cast<TutorialSequenceEquipmentWeapon>(sequence)) {
        return Make(Equipment, sequence);
    }
    if (std::dynamic_pointer_cast<TutorialSequenceInventory>(sequence)) {
        return Inventory ? Inventory() : nullptr;
    }
    if (auto step = std::dynamic_pointer_cast<TutorialSequenceItemOfferPopup>(sequence)) {
        return Make(ItemOffer, step);
    }
    if (auto step = std::dynamic_pointer_cast<TutorialSequenceLibrary>(sequence)) {
        return Make(Library, step);
    }
    if (auto step = std::dynamic_pointer_cast<TutorialSequenceObjectMenu>(sequence)) {
        return Make(ObjectMenu, step);
    }
    if (auto step = std::dynamic_pointer_cast<TutorialSequenceTool>(sequence)) {
        return Make(Tool, step);
    }
    if (auto step = std::dynamic_pointer_cast<ShootTutorialSequence>(sequence)) {
        return Make(Shoot, step);
    }
    if (auto step = std::dynamic_pointer_cast<DudePopupSequence>(sequence)) {
        return Make(DudeLine, step);
    }
    if (auto step = std::dynamic_pointer_cast<GifPopupSequence>(sequence)) {
        return Make(GifPopup, step);
    }
    return nullptr;
}

}  // namespace plonx
