#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "game/common/prelude.h"
#include "game/common/utilities/text_hash.h"

namespace plonx {

class IDailyRewardService;
class ObjectDataContainer;
class ObjectLockService;

/// One object that the player holds a limited stock of, and how that stock refills.
struct ConsumableObjectLibraryData {
    std::shared_ptr<plonx::ObjectDataContainer> ObjectDataContainer;
    /// What the player has when first meeting it.
    int DefaultAmount = 0;
    /// Time refills up to this; grants may go beyond.
    int MaxAmount = 3;
    /// What one rewarded advertisement grants.
    int ExternalRestorationAmount = 1;
    bool AutoRestoreItem = true;
    /// Time refills only while the stock is below this.
    int AutoRestoreMaxAmount = 3;
    float AutoRestoreTimeInSecs = 300;
    /// What each whole period refills.
    int AutoRestorationAmount = 1;

    /// The catalogue id of the object, empty without one.
    const std::string& ObjectId() const;
};

/// A group of consumables, in order.
struct ConsumableObjectsLibraryPart {
    std::vector<std::shared_ptr<const ConsumableObjectLibraryData>> ConsumableObjectDataList;
};

/// Every consumable object of the game.
struct ConsumableObjectsLibrary {
    std::vector<std::shared_ptr<const ConsumableObjectsLibraryPart>> consumableObjectsLibraries;

    /// Each part's entries in turn.
    std::vector<std::shared_ptr<const ConsumableObjectLibraryData>> GetConsumableObjectsData() const;
};

/// The stock of one consumable object, live and as stored.
struct ConsumableObjectData {
    ConsumableObjectData() = default;
    explicit ConsumableObjectData(std::shared_ptr<const ConsumableObjectLibraryData> objectLibraryData);

    std::string ObjectId;
    std::int32_t CurrentAmount = 0;
    /// The last change of the amount, or the first meeting: UTC ticks of 100 ns since the start of the year 1.
    std::int64_t LastUnlockTimeTicks = 0;
    /// Not stored.
    std::shared_ptr<const ConsumableObjectLibraryData> ObjectLibraryData;
};

/// Keeps the stock of every consumable object of a location, stores it under "ConsumableObjectsData", refills it once a
/// second from the time that has passed, and tells when an amount changes.
class ConsumableObjectsManager final : public Component {
public:
    static constexpr std::string_view SaveKey = "ConsumableObjectsData";
    static constexpr float TimerTaskDelay = 1;

    Event<> OnTimerTick;
    Event<ConsumableObjectData&> OnObjectAmountChanged;

    std::shared_ptr<const ConsumableObjectsLibrary> consumableObjectsLibrary;

    bool IsObjectConsumable(std::string_view objectId) const { return Find(objectId) != nullptr; }
    /// The live record, or null for an object that is not a consumable.
    const ConsumableObjectData* GetConsumableObjectData(std::string_view objectId) const { return Find(objectId); }
    void ConsumeObject(std::string_view objectId, int amount, bool saveData, std::string_view analyticsPlacement);
    /// Never below 0; with `clampMaxAmount` never above the entry's `MaxAmount`. Restarts the object's clock.
    void AddObjectAmount(std::string_view objectId, int amount, bool clampMaxAmount, bool saveData,
                         std::string_view analyticsPlacement);
    /// The part of the present period that has passed; beyond 1 while the object is not refilled.
    float GetConsumableObjectRestorePercentage(std::string_view objectId) const;
    /// Seconds until the next refill; negative when overdue.
    float GetConsumableObjectRestoreTimeSecs(std::string_view objectId) const;

    /// Refills every record that time refills, as at this moment; public for the tests and the bench.
    void RestorationPass();
    const std::vector<std::unique_ptr<ConsumableObjectData>>& Records() const { return _objectsData; }

protected:
    void Construct(Container& container) override;
    void Start() override;

private:
    ConsumableObjectData* Find(std::string_view objectId) const;
    bool IsLocked(const ConsumableObjectData& record) const;
    void Load();
    void Save() const;
    Routine TimerTask();

    std::vector<std::unique_ptr<ConsumableObjectData>> _objectsData;
    std::unordered_map<std::string, ConsumableObjectData*, TextHash, std::equal_to<>> _byId;
    IDailyRewardService* _dailyRewardService = nullptr;
    ObjectLockService* _lockService = nullptr;
    bool _isLoaded = false;
};

}  // namespace plonx
