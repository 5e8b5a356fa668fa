#pragma once

#include <memory>

#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {

class ObjectLockService;
class OneTimeItemOfferAdsPopup;
class SupremeWindowsController;
class ObjectData;
class ObjectDestructionService;
class ObjectTracker;
class ObjectsSpawner;

/// Places the item and puts it into the hand of the first character on the scene; if it is a weapon, every other
/// placed weapon goes. False when there is no character, nothing could be placed, or it is not a weapon.
bool TryGiveItemToRagdoll(const std::shared_ptr<ObjectData>& data, ObjectTracker& tracker, ObjectsSpawner& spawner,
                          ObjectDestructionService& destruction);

/// Offers the player an item for an advertisement. Watched, the item's pack opens and the first character holds it;
/// closed, nothing is given. Done once the offer, and the gift that shows what opened, are gone.
class OfferTutorialHandler final : public TutorialHandler {
public:
    struct Services {
        SupremeWindowsController& Windows;
        ObjectTracker& Tracker;
        ObjectDestructionService& Destruction;
        ObjectsSpawner& Spawner;
        ObjectLockService& Locks;
    };

    OfferTutorialHandler(std::shared_ptr<const TutorialSequenceItemOfferPopup> step, Services services);

    Task<> Handle() override;
    Task<> CreateItemOfferPopup();
    void OnItemOfferPopupWatchAdsButtonClick();
    void ApplyItemOfferReward();
    void OnItemOfferPopupClosed();

private:
    std::shared_ptr<ObjectData> Item() const;

    std::shared_ptr<const TutorialSequenceItemOfferPopup> _step;
    Services _services;
    Ref<OneTimeItemOfferAdsPopup> _popup;
    Completion<> _done;
};

}  // namespace plonx
