/*
 * Answers and opens locks for objects, presets, parallax backgrounds and locations through one
 * shared template. The public overrides narrow the general item to the strategy's own type and
 * hand it to a protected overload of the same name, which asks the pack managers in order or finds
 * the one for a kind of lock. The four final classes supply the text key, the way to find an
 * active pack and the way to open a single item. No lock state is kept here; it stays with the
 * managers.
 */
#pragma once

#include <string>
#include <typeindex>

#include "game/ads/locks/object_lock_service.h"

namespace plonx {

/// The lock strategy of one type of item, over the lock service's own pack managers. Items of any other type are
/// answered as open and never opened.
template <class T>
class AbstractAdsLockedItemStrategy : public IAdsLockedItemStrategy {
public:
    // Binds a reference, so the service's map must outlive the strategy, and managers added to it
    // later are seen as well.
    explicit AbstractAdsLockedItemStrategy(const PackManagers& managers) : SupportedLockedPacksManagersDict(managers) {}

    std::type_index SupportedType() const override { return typeid(T); }

    // `lockType` is reset here because the typed overload writes it just when it finds a lock.
    bool IsObjectUnlocked(const ILockableItemData& item, ItemLockType& lockType) const override {
        lockType = ItemLockType::None;
        const T* typed = dynamic_cast<const T*>(&item);
        // The argument's static type is now T, so this picks the protected overload and does not
        // call itself.
        return typed == nullptr || IsObjectUnlocked(*typed, lockType);
    }
    PackContainerPtr GetItemPackContainer(const ILockableItemData& item, ItemLockType lockType) const override {
        const T* typed = dynamic_cast<const T*>(&item);
        return typed ? GetItemPackContainer(*typed, lockType) : nullptr;
    }
    void OpenPack(const std::shared_ptr<ILockableItemData>& item, ItemLockType lockType) override {
        // A null pointer fails the cast like a foreign type does, and nothing is opened.
        if (auto typed = std::dynamic_pointer_cast<T>(item)) {
            OpenPack(typed, lockType);
        }
    }

protected:
    /// The text that the pack managers know the item by.
    virtual std::string KeyOf(const T& item) const = 0;
    virtual PackContainerPtr ActivePack(const AbstractAdsLockedObjectsPackManager& manager, const T& item) const = 0;
    virtual void OpenAlone(AbstractAdsLockedObjectsPackManager& manager, const std::shared_ptr<T>& item) const = 0;

    // The first manager that locks the key decides. If managers A and B both lock it, `lockType`
    // is A's, and B's lock shows once A's is opened; with no managers the item is open.
    virtual bool IsObjectUnlocked(const T& item, ItemLockType& lockType) const {
        const std::string key = KeyOf(item);
        for (const Ref<AbstractAdsLockedObjectsPackManager>& manager : SupportedLockedPacksManagersDict.InOrder()) {
            if (manager && !manager->IsItemUnlocked(key)) {
                lockType = manager->ItemLockType();
                return false;
            }
        }
        return true;
    }
    virtual PackContainerPtr GetItemPackContainer(const T& item, ItemLockType lockType) const {
        const AbstractAdsLockedObjectsPackManager* manager = SupportedLockedPacksManagersDict.Find(lockType);
        return manager ? ActivePack(*manager, item) : nullptr;
    }
    // A kind of lock that no manager serves opens nothing. The item is dereferenced without a
    // test, since the public overload has already ruled out null.
    virtual void OpenPack(const std::shared_ptr<T>& item, ItemLockType lockType) {
        AbstractAdsLockedObjectsPackManager* manager = SupportedLockedPacksManagersDict.Find(lockType);
        if (!manager) {
            return;
        }
        if (const PackContainerPtr pack = ActivePack(*manager, *item)) {
            manager->UnlockFullPack(*pack);
        } else {
            OpenAlone(*manager, item);
        }
    }

    /// The service's map itself, not a copy.
    const PackManagers& SupportedLockedPacksManagersDict;
};

class AdsLockedObjectStrategy final : public AbstractAdsLockedItemStrategy<ObjectData> {
public:
    using AbstractAdsLockedItemStrategy::AbstractAdsLockedItemStrategy;

private:
    std::string KeyOf(const ObjectData& item) const override { return item.Id; }
    PackContainerPtr ActivePack(const AbstractAdsLockedObjectsPackManager& manager,
                                const ObjectData& item) const override {
        return manager.GetActivePack(item);
    }
    void OpenAlone(AbstractAdsLockedObjectsPackManager& manager,
                   const std::shared_ptr<ObjectData>& item) const override {
        // A pointer and a count of 1 pass the caller's item as a list of one, without building a
        // container.
        manager.UnlockObjectPack({&item, 1});
    }
};

class AdsLockedPresetStrategy final : public AbstractAdsLockedItemStrategy<PresetData> {
public:
    using AbstractAdsLockedItemStrategy::AbstractAdsLockedItemStrategy;

private:
    // Presets are keyed by name in the lock question, the pack lookup and the opening alike; the
    // three must agree.
    std::string KeyOf(const PresetData& item) const override { return item.Name; }
    PackContainerPtr ActivePack(const AbstractAdsLockedObjectsPackManager& manager,
                                const PresetData& item) const override {
        return manager.GetPresetActivePack(item.Name);
    }
    void OpenAlone(AbstractAdsLockedObjectsPackManager& manager,
                   const std::shared_ptr<PresetData>& item) const override {
        manager.UnlockPresets({&item->Name, 1});
    }
};

class AdsLockedParallaxStrategy final : public AbstractAdsLockedItemStrategy<ParallaxData> {
public:
    using AbstractAdsLockedItemStrategy::AbstractAdsLockedItemStrategy;

private:
    std::string KeyOf(const ParallaxData& item) const override { return item.ID; }
    PackContainerPtr ActivePack(const AbstractAdsLockedObjectsPackManager& manager,
                                const ParallaxData& item) const override {
        return manager.GetActivePack(item);
    }
    void OpenAlone(AbstractAdsLockedObjectsPackManager& manager,
                   const std::shared_ptr<ParallaxData>& item) const override {
        manager.UnlockParallaxPack({&item, 1});
    }
};

class AdsLockedLocationStrategy final : public AbstractAdsLockedItemStrategy<LocationData> {
public:
    using AbstractAdsLockedItemStrategy::AbstractAdsLockedItemStrategy;

private:
    std::string KeyOf(const LocationData& item) const override { return item.LocationId; }
    PackContainerPtr ActivePack(const AbstractAdsLockedObjectsPackManager& manager,
                                const LocationData& item) const override {
        return manager.GetLocationActivePack(item.LocationId);
    }
    void OpenAlone(AbstractAdsLockedObjectsPackManager& manager,
                   const std::shared_ptr<LocationData>& item) const override {
        // Like a preset, a location is opened by its key rather than by the item.
        manager.UnlockLocationPack({&item->LocationId, 1});
    }
};

}  // namespace plonx
