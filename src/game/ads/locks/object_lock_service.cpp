/*
 * Decides whether a catalogue item is locked, and runs the opening through a ticket or a rewarded
 * advertisement. Construct fills the manager list, builds one strategy per item type over it and
 * then relays the managers' events. A question goes from the item's type to its strategy and on to
 * the managers. An opening wraps the strategy's work and the request's callback in one closure,
 * which either the advertisement or the spent ticket runs. Closures that run later hold the
 * service by `Ref`, since it may be gone by then.
 */
#include "game/ads/locks/object_lock_service.h"

#include "engine/injection/container.h"
#include "game/ads/locks/ads_locked_item_strategies.h"
#include "game/ads/service/ads_service.h"
#include "game/ads/tickets/skip_it_popup.h"
#include "game/ads/tickets/skip_it_provider.h"

namespace plonx {

void PackManagers::Add(AbstractAdsLockedObjectsPackManager& manager) {
    if (!Find(manager.ItemLockType())) {
        _inOrder.emplace_back(&manager);
    }
}

AbstractAdsLockedObjectsPackManager* PackManagers::Find(ItemLockType lockType) const {
    for (const Ref<AbstractAdsLockedObjectsPackManager>& manager : _inOrder) {
        if (manager && manager->ItemLockType() == lockType) {
            return manager.Get();
        }
    }
    return nullptr;
}

// `object` is copied, not moved, since the other arguments read it too and their order of
// evaluation is not fixed.
UnlockObjectParamsData::UnlockObjectParamsData(std::shared_ptr<ObjectData> object, std::function<void()> callback)
    : AbstractUnlockItemParamsData(object, std::move(callback), object ? object->Image : nullptr,
                                   object ? object->Name : "", nullptr) {}

std::string UnlockObjectParamsData::RewardPlacement() const {
    // The cast is unchecked: it relies on `ItemData` still being the `ObjectData` given to the
    // constructor. Null stays null and gets the ordinary placement.
    const auto* object = static_cast<const ObjectData*>(ItemData.get());
    return object && object->Id == OnboardingOfferId ? "rv_onboardingoffer" : "rv_unlocklockeditem";
}

// The shown name and image come from the listing, not the preset, so nothing else reads the preset
// and it can be moved.
UnlockPresetParamsData::UnlockPresetParamsData(std::shared_ptr<PresetData> preset, const ISaveMeta& meta,
                                               std::function<void()> callback)
    : AbstractUnlockItemParamsData(std::move(preset), std::move(callback), meta.PreviewImage(), meta.Name, nullptr) {}

UnlockParallaxParamsData::UnlockParallaxParamsData(std::shared_ptr<ParallaxData> background,
                                                   std::function<void()> callback)
    : AbstractUnlockItemParamsData(background, std::move(callback), background ? background->ButtonView : nullptr,
                                   background ? background->Name : "", nullptr) {}

UnlockLocationParamsData::UnlockLocationParamsData(std::shared_ptr<LocationData> location,
                                                   std::function<void()> callback)
    : AbstractUnlockItemParamsData(location, std::move(callback), location ? location->SpriteImage : nullptr,
                                   location ? location->Name : "", location ? location->BackgroundSprite : nullptr) {}

void ObjectLockService::Construct(Container& container) {
    // A world without advertisements or tickets still answers locks; it opens nothing.
    _adsService = container.TryResolve<AdsService>();
    _skipItProvider = container.TryResolve<SkipItProvider>();
    _skipItPopupFactory = container.TryResolve<SkipItPopupFactory>();
    StartWith(container.ResolveAll<AbstractAdsLockedObjectsPackManager>());
}

void ObjectLockService::Construct(AdsService& adsService, SkipItProvider& skipItProvider,
                                  SkipItPopupFactory& skipItPopupFactory,
                                  const std::vector<AbstractAdsLockedObjectsPackManager*>& packManagers) {
    _adsService = &adsService;
    _skipItProvider = &skipItProvider;
    _skipItPopupFactory = &skipItPopupFactory;
    StartWith(packManagers);
}

void ObjectLockService::StartWith(const std::vector<AbstractAdsLockedObjectsPackManager*>& packManagers) {
    for (AbstractAdsLockedObjectsPackManager* manager : packManagers) {
        _supportedPackManagersDict.Add(*manager);
    }
    // The service starts here rather than when it wakes, which on the application's live root comes first.
    RestoreLock();
    // Walks the filtered list and not the argument, so a manager that was left out is not relayed
    // either.
    for (const Ref<AbstractAdsLockedObjectsPackManager>& manager : _supportedPackManagersDict.InOrder()) {
        manager->OnObjectsUnlocked.Subscribe(this, &ObjectLockService::OnManagerObjectsUnlocked);
    }
}

void ObjectLockService::OnManagerObjectsUnlocked(const std::vector<std::shared_ptr<ObjectData>>& objects) {
    OnObjectsUnlocked.Fire(objects);
}

// Matches the item's exact runtime type: a class derived from `ObjectData` would find no strategy
// and count as open. The pointer dies when `UnlockAll` or `RestoreLock` replaces the strategies,
// so it must not be kept across a wait.
IAdsLockedItemStrategy* ObjectLockService::StrategyFor(const ILockableItemData& item) const {
    const auto found = _lockedItemStrategiesDict.find(typeid(item));
    return found != _lockedItemStrategiesDict.end() ? found->second.get() : nullptr;
}

bool ObjectLockService::IsItemUnlocked(const ILockableItemData& item, ItemLockType& lockType) const {
    lockType = ItemLockType::None;
    const IAdsLockedItemStrategy* strategy = StrategyFor(item);
    return strategy == nullptr || strategy->IsObjectUnlocked(item, lockType);
}

bool ObjectLockService::IsItemUnlocked(const ILockableItemData& item) const {
    ItemLockType lockType = ItemLockType::None;
    return IsItemUnlocked(item, lockType);
}

PackContainerPtr ObjectLockService::GetItemPackContainer(const ILockableItemData& item, ItemLockType lockType) const {
    const IAdsLockedItemStrategy* strategy = StrategyFor(item);
    return strategy ? strategy->GetItemPackContainer(item, lockType) : nullptr;
}

void ObjectLockService::UnlockItemPackWithAds(std::shared_ptr<AbstractUnlockItemParamsData> request,
                                              ItemLockType lockType) {
    // A missing request or item, or a type without a strategy, ends here, and the request's
    // callback does not run.
    IAdsLockedItemStrategy* strategy = request && request->ItemData ? StrategyFor(*request->ItemData) : nullptr;
    if (!strategy) {
        return;
    }
    const Ref<ObjectLockService> self(this);
    std::function<void()> openRewardCallback = [self, request, lockType] {
        if (!self) {
            return;
        }
        // The strategy of the moment: the locks may have been switched off meanwhile.
        if (IAdsLockedItemStrategy* current = self->StrategyFor(*request->ItemData)) {
            current->OpenPack(request->ItemData, lockType);
        }
        // Comes after the opening, so that the callback can count on it; it runs even when the
        // strategy had nothing to open.
        if (request->Callback) {
            request->Callback();
        }
    };
    // Copies the opening closure, which the ticket path below still needs, and reads the placement
    // now. Without an ads service nothing plays and the item stays as it was.
    std::function<void()> watchAdButtonCallback = [self, openRewardCallback, placement = request->RewardPlacement()] {
        if (self && self->_adsService) {
            self->_adsService->ShowRewardAdCallback(openRewardCallback, placement);
        }
    };
    // With a count of 0 the advertisement is asked for at once; with 1 or more the popup offers
    // both ways.
    if (!_skipItProvider || !_skipItPopupFactory || _skipItProvider->SkipCount() <= 0) {
        watchAdButtonCallback();
        return;
    }
    ShowSkipItPopup(std::move(openRewardCallback), std::move(watchAdButtonCallback), request->ItemName,
                    request->ItemPreview, request->ItemPreviewBg);
}

void ObjectLockService::ShowSkipItPopup(std::function<void()> openRewardCallback,
                                        std::function<void()> watchAdButtonCallback, const std::string& rewardName,
                                        SpritePtr rewardPreview, SpritePtr rewardPreviewBackground) {
    const Ref<ObjectLockService> self(this);
    // Deferred, so that building the popup spends no ticket; the ticket goes when the popup starts
    // the task.
    DeferredTask<> useSkipIt([self, openRewardCallback] {
        if (self) {
            return self->UseSkipItAsync(openRewardCallback);
        }
        Completion<> none;
        // Hands back an already completed task, so that whoever awaits it is not left waiting.
        none.Complete();
        return none.AsTask();
    });
    SkipItPopup& popup = _skipItPopupFactory->Create();
    const Ref<SkipItPopup> shown(popup);
    popup.Init(
        [shown] {
            if (shown) {
                shown->GetNode().Destroy();
            }
        },
        std::move(useSkipIt), std::move(watchAdButtonCallback), rewardName, std::move(rewardPreview),
        std::move(rewardPreviewBackground));
}

// `callback` is taken by value because it must live in the coroutine across the delay. After the
// wait no member is touched, so keep it that way: the service may be gone by then.
Task<> ObjectLockService::UseSkipItAsync(std::function<void()> callback) {
    _skipItProvider->UseSkipIt();
    co_await Seconds(SkipItUseDelay);
    if (callback) {
        callback();
    }
}

void ObjectLockService::UnlockAll() {
    // Values are swapped and keys stay, so a served type still finds a strategy and
    // `UnlockItemPackWithAds` can still reach its callback. Erasing the entries would make it
    // return early.
    for (auto& [type, strategy] : _lockedItemStrategiesDict) {
        strategy = std::make_unique<EmptyLockedStrategy>();
    }
}

void ObjectLockService::RestoreLock() {
    // `emplace` does not overwrite, so without the clearing the empty strategies of `UnlockAll`
    // would stay.
    _lockedItemStrategiesDict.clear();
    std::vector<std::unique_ptr<IAdsLockedItemStrategy>> strategies;
    strategies.push_back(std::make_unique<AdsLockedObjectStrategy>(_supportedPackManagersDict));
    strategies.push_back(std::make_unique<AdsLockedPresetStrategy>(_supportedPackManagersDict));
    strategies.push_back(std::make_unique<AdsLockedParallaxStrategy>(_supportedPackManagersDict));
    strategies.push_back(std::make_unique<AdsLockedLocationStrategy>(_supportedPackManagersDict));
    for (std::unique_ptr<IAdsLockedItemStrategy>& strategy : strategies) {
        const std::type_index type = strategy->SupportedType();
        _lockedItemStrategiesDict.emplace(type, std::move(strategy));
    }
}

}  // namespace plonx
