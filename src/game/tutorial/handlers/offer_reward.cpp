/*
 * Offers an item for watching an advertisement and, once it is earned, places it and puts it into
 * a character's hand. Handle shows the popup and waits on _done, which is completed by the reward
 * after the unlock callback or by the close. TryGiveItemToRagdoll does the placing, and clears the
 * scene of other weapons once the new one has been taken.
 */
#include "game/tutorial/handlers/offer_reward.h"

#include <vector>

#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/ads/packs/item_lock_type.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

// The keeper found under the node need not be the topmost one, so its root is what callers get;
// null when the node has no keeper.
BaseComponentsKeeper* RootKeeperOf(const Node& node) {
    auto* keeper = node.GetComponentInChildren<BaseComponentsKeeper>(Inactive::Include);
    return keeper ? &keeper->GetRoot() : nullptr;
}

}  // namespace

// Works through finding, placing and equipping, and destroys nothing until they have succeeded. An
// item that cannot be taken stays placed while the result is false.
bool TryGiveItemToRagdoll(const std::shared_ptr<ObjectData>& data, ObjectTracker& tracker, ObjectsSpawner& spawner,
                          ObjectDestructionService& destruction) {
    const ObjectTracker::ObjectList* characters = tracker.TryToGetAllObjectsOfType(ObjectType::Character);
    const Node* first = nullptr;
    if (characters) {
        for (const TrackedObjectData& entry : *characters) {
            if (entry.SceneObject) {
                first = entry.SceneObject.Get();
                break;
            }
        }
    }
    auto* ragdoll = first ? first->GetComponentInChildren<RagdollController>(Inactive::Include) : nullptr;
    if (!ragdoll) {
        return false;
    }
    ObjectController* spawned = spawner.TryToSpawnByObjectData(data, {.Initialize = true, .IsSavable = true});
    if (!spawned) {
        return false;
    }
    BaseComponentsKeeper* root = RootKeeperOf(spawned->GetNode());
    RagdollWeapon* weapon = root ? root->TryToGetFirstComponentOfType<RagdollWeapon>(false) : nullptr;
    if (!weapon || !ragdoll->EquipmentController->TryTakeWeapon(weapon)) {
        return false;
    }
    // Taken into a hand, the new weapon joins the character's keepers, so it is told apart by its own node.
    const Node* given = &spawned->GetNode();
    // Gathered first and destroyed afterwards, so the tracker's list is not walked while objects
    // are being removed. The Refs show which ones an earlier destruction has already taken along.
    std::vector<Ref<Node>> others;
    if (const ObjectTracker::ObjectList* weapons = tracker.TryToGetAllObjectsOfType(ObjectType::Weapon)) {
        for (const TrackedObjectData& entry : *weapons) {
            if (entry.SceneObject && entry.SceneObject.Get() != given) {
                others.push_back(entry.SceneObject);
            }
        }
    }
    for (const Ref<Node>& other : others) {
        if (other) {
            destruction.DestroyByObject(*other);
        }
    }
    return true;
}

OfferTutorialHandler::OfferTutorialHandler(std::shared_ptr<const TutorialSequenceItemOfferPopup> step,
                                           Services services)
    : _step(std::move(step)), _services(services) {}

Task<> OfferTutorialHandler::Handle() {
    co_await CreateItemOfferPopup();
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
}

std::shared_ptr<ObjectData> OfferTutorialHandler::Item() const {
    return _step->ObjectDataContainer ? _step->ObjectDataContainer->ObjectData : nullptr;
}

Task<> OfferTutorialHandler::CreateItemOfferPopup() {
    OnSceneWindowsController& host = _services.Windows.GetOnSceneController();
    const Ref<IScreenWindow> shown = co_await host.ShowWindowAsync(WindowTypeEnum::OneTimeItemOffer);
    auto* popup = dynamic_cast<OneTimeItemOfferAdsPopup*>(shown.Get());
    if (!popup || !Item()) {
        co_return;
    }
    _popup = popup;
    popup->Init(Item(), [this] { OnItemOfferPopupWatchAdsButtonClick(); }, [this] { OnItemOfferPopupClosed(); });
    // A new completion for this offer: one left complete by an earlier offer would end the wait at
    // once.
    _done = Completion<>();
    co_await _done.AsTask();
    // What the advertisement opened shows as a gift over the scene.
    const Ref<AdsSpecialOfferRecivedPopup> gift(host.GetActiveWindow<AdsSpecialOfferRecivedPopup>());
    // Without a gift the Ref is empty and there is nothing to wait for; a gift that is destroyed
    // while showing ends the wait too.
    co_await While([gift] { return gift && gift->IsActive(); });
}

void OfferTutorialHandler::OnItemOfferPopupWatchAdsButtonClick() {
    // The unlock may call back after this handler has gone, so the callback holds a Ref and does
    // nothing once it is empty.
    auto request = std::make_shared<UnlockObjectParamsData>(Item(), [self = Ref(this)] {
        if (self) {
            self->ApplyItemOfferReward();
        }
    });
    _services.Locks.UnlockItemPackWithAds(std::move(request), ItemLockType::OneTimeOfferLock);
}

void OfferTutorialHandler::ApplyItemOfferReward() {
    if (_popup) {
        _popup->HideAsync();
    }
    // The result is not looked at: the offer ends even when no character could take the item.
    TryGiveItemToRagdoll(Item(), _services.Tracker, _services.Spawner, _services.Destruction);
    // Cleared so that a later close callback has no popup left to hide.
    _popup = nullptr;
    _done.Complete();
}

void OfferTutorialHandler::OnItemOfferPopupClosed() {
    if (_popup) {
        _popup->HideAsync();
    }
    _done.Complete();
}

}  // namespace plonx
