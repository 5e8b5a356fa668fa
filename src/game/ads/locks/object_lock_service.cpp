#include "game/ads/locks/object_lock_service.h"

#include "engine/injection/container.h"
#include "game/ads/locks/ads_locked_item_strategies.h"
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

UnlockObjectParamsData::UnlockObjectParamsData(std::shared_ptr<ObjectData> object, std::function<void()> callback)
    : UnlockItemParamsData(object, std::move(callback), object ? object->Image : nullptr, object ? object->Name : "",
                           nullptr) {}

std::string UnlockObjectParamsData::RewardPlacement() const {
    const auto* object = static_cast<const ObjectData*>(ItemData.get());
    return object && object->Id == OnboardingOfferId ? "rv_onboardingoffer" : "rv_unlocklockeditem";
}

UnlockPresetParamsData::UnlockPresetParamsData(std::shared_ptr<PresetData> preset, const ISaveMeta& meta,
                                               std::function<void()> callback)
    : UnlockItemParamsData(std::move(preset), std::move(callback), meta.PreviewImage(), meta.Name, nullptr) {}

UnlockParallaxParamsData::UnlockParallaxParamsData(std::shared_ptr<ParallaxData> background,
                                                   std::function<void()> callback)
    : UnlockItemParamsData(background, std::move(callback), background ? background->ButtonView : nullptr,
                           background ? background->Name : "", nullptr) {}

UnlockLocationParamsData::UnlockLocationParamsData(std::shared_ptr<LocationData> location,
                                                   std::function<void()> callback)
    : UnlockItemParamsData(location, std::move(callback), location ? location->SpriteImage : nullptr,
                           location ? location->Name : "", location ? location->BackgroundSprite : nullptr) {}

void ObjectLockService::Construct(Container& container) {
    _adsService = container.TryResolve<AdsService>();
    _skipItProvider = container.TryResolve<SkipItProvider>();
    _skipItPopupFactory = container.TryResolve<SkipItPopupFactory>();
    for (AbstractAdsLockedObjectsPackManager* manager : container.ResolveAll<AbstractAdsLockedObjectsPackManager>()) {
        _supportedPackManagersDict.Add(*manager);
    }
}

void ObjectLockService::Awake() {
    RestoreLock();
    for (const Ref<AbstractAdsLockedObjectsPackManager>& manager : _supportedPackManagersDict.InOrder()) {
        manager->OnObjectsUnlocked.Subscribe(this, &ObjectLockService::OnManagerObjectsUnlocked);
    }
}

void ObjectLockService::OnManagerObjectsUnlocked(const std::vector<std::shared_ptr<ObjectData>>& objects) {
    OnObjectsUnlocked.Fire(objects);
}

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

Task<> ObjectLockService::UseSkipItAsync(std::function<void()> callback) {
    _skipItProvider->UseSkipIt();
    co_await Seconds(SkipItUseDelay);
    if (callback) {
        callback();
    }
}

void ObjectLockService::UnlockAll() {
    for (auto& [type, strategy] : _lockedItemStrategiesDict) {
        strategy = std::make_unique<EmptyLockedStrategy>();
    }
}

void ObjectLockService::RestoreLock() {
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
