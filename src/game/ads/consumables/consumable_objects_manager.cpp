/*
 * Keeps one live record for each non-null library entry, restores the records from a single
 * preference and refills them as time passes. Construct finds the optional lock services and loads
 * the records before Start begins the loop that runs RestorationPass and then tells the listeners.
 * Once loaded, amounts change through AddObjectAmount, which also restarts the record's clock,
 * fires the change event and logs analytics. _objectsData owns the records and _byId only points
 * into them, so the two must be rebuilt together.
 */
#include "game/ads/consumables/consumable_objects_manager.h"

#include <algorithm>
#include <limits>

#include "engine/injection/container.h"
#include "engine/storage/date_time.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_json.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/objects/catalogue/object_data.h"
#include "game/saves/format/json_constants.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

constexpr std::string_view AutoRestorationPlacement = "Consumable Auto Restoration";

/// The last tick of the year 9999.
constexpr std::int64_t LastTick = 3'155'378'975'999'999'999;

std::int64_t NowTicks() {
    return DateTime::UtcNow().ToUtc().Ticks();
}

/// One record as the preference holds it.
struct StoredRecord {
    std::string ObjectId;
    std::int32_t CurrentAmount = 0;
    std::int64_t LastUnlockTimeTicks = 0;

    // These names are the keys of the stored text, so a renamed one would no longer match what
    // earlier saves hold.
    void Members(Archive& saved) {
        saved("ObjectId", ObjectId);
        saved("CurrentAmount", CurrentAmount);
        saved("LastUnlockTimeTicks", LastUnlockTimeTicks);
    }
};

struct StoredRecords {
    std::vector<StoredRecord> ConsumableObjectsDataSet;

    void Members(Archive& saved) { saved("ConsumableObjectsDataSet", ConsumableObjectsDataSet); }
};

/// A damaged text starts every object again from its default stock.
StoredRecords ReadStored() {
    const std::string text = Preferences::GetString(ConsumableObjectsManager::SaveKey);
    // With no records returned, Load gives every entry its default stock.
    if (text.empty()) {
        return {};
    }
    try {
        return FromJson<StoredRecords>(text, JsonConstants::DefaultSettings);
    } catch (const JsonError& error) {
        Log::Warning("The preference '{}' is damaged, so every consumable starts from its default: {}",
                     ConsumableObjectsManager::SaveKey, error.what());
        return {};
    }
}

int ClampToInt(std::int64_t value) {
    // Clamping before the cast keeps the sign and size sensible: 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `amount` × `count` for a count of 1 or more, held at the ends of 64 bits.
std::int64_t SaturatingProduct(int amount, std::int64_t count) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // Dividing first detects an overflow without causing one: for amount 2 the limit is about 4.6
    // × 10^18 periods. Zero is tested before it could be a divisor, and the amount is widened
    // before std::abs because the smallest int has no positive counterpart in 32 bits.
    if (amount != 0 && count > most / std::abs(std::int64_t{amount})) {
        return amount > 0 ? most : -most;
    }
    return amount * count;
}

}  // namespace

const std::string& ConsumableObjectLibraryData::ObjectId() const {
    // The function returns a reference, so the empty id needs static storage to outlive the call.
    static const std::string none;
    return ObjectDataContainer && ObjectDataContainer->ObjectData ? ObjectDataContainer->ObjectData->Id : none;
}

std::vector<std::shared_ptr<const ConsumableObjectLibraryData>> ConsumableObjectsLibrary::GetConsumableObjectsData()
    const {
    std::vector<std::shared_ptr<const ConsumableObjectLibraryData>> entries;
    // Null parts are skipped here, but null entries inside a part are passed on, and Load drops
    // those.
    for (const auto& part : consumableObjectsLibraries) {
        if (part) {
            entries.insert(entries.end(), part->ConsumableObjectDataList.begin(), part->ConsumableObjectDataList.end());
        }
    }
    return entries;
}

// ObjectId is declared before ObjectLibraryData and so is initialised first, while the pointer
// still holds the entry. Swapping the two declarations would read a moved-from pointer. The entry
// must not be null.
ConsumableObjectData::ConsumableObjectData(std::shared_ptr<const ConsumableObjectLibraryData> objectLibraryData)
    : ObjectId(objectLibraryData->ObjectId()), ObjectLibraryData(std::move(objectLibraryData)) {}

void ConsumableObjectsManager::Construct(Container& container) {
    // Either service may be absent; IsLocked then takes it as locking nothing.
    _lockService = container.TryResolve<ObjectLockService>();
    _dailyRewardService = container.TryResolve<IDailyRewardService>();
    Load();
}

void ConsumableObjectsManager::Start() {
    TimerTask();
}

ConsumableObjectData* ConsumableObjectsManager::Find(std::string_view objectId) const {
    const auto found = _byId.find(objectId);
    return found == _byId.end() ? nullptr : found->second;
}

void ConsumableObjectsManager::ConsumeObject(std::string_view objectId, int amount, bool saveData,
                                             std::string_view analyticsPlacement) {
    // A consumption is a negative grant without the upper clamp, so a stock that grants raised
    // above MaxAmount loses only what was used.
    AddObjectAmount(objectId, -amount, false, saveData, analyticsPlacement);
}

void ConsumableObjectsManager::AddObjectAmount(std::string_view objectId, int amount, bool clampMaxAmount,
                                               bool saveData, std::string_view analyticsPlacement) {
    ConsumableObjectData* record = Find(objectId);
    if (!record) {
        return;
    }
    // The sum is taken in 64 bits so that two large ints cannot overflow, then held at zero: using
    // 2 of a stock of 1 leaves 0.
    std::int64_t newAmount = std::max<std::int64_t>(std::int64_t{record->CurrentAmount} + amount, 0);
    if (clampMaxAmount) {
        // The limit applies to the whole stock, not just to the addition: 5 held plus 1 with a
        // MaxAmount of 3 gives 3.
        newAmount = std::min<std::int64_t>(newAmount, record->ObjectLibraryData->MaxAmount);
    }
    record->CurrentAmount = ClampToInt(newAmount);
    record->LastUnlockTimeTicks = NowTicks();
    // Listeners get the record with its new amount and new stamp already set, but before it is
    // saved.
    OnObjectAmountChanged.Fire(*record);
    // The sign of the request picks the event, so an amount of 0 is logged as acquired. The logged
    // quantity is the one asked for, even where the clamps changed less.
    if (amount < 0) {
        AnalyticsManager::LogConsumbaleObjectUsed(record->ObjectId, record->CurrentAmount,
                                                  ClampToInt(-std::int64_t{amount}), std::string(analyticsPlacement));
    } else {
        AnalyticsManager::LogConsumableObjectAcquired(record->ObjectId, record->CurrentAmount, amount,
                                                      std::string(analyticsPlacement));
    }
    // A caller that changes several records passes false and saves once itself, as RestorationPass
    // does.
    if (saveData) {
        Save();
    }
}

float ConsumableObjectsManager::GetConsumableObjectRestorePercentage(std::string_view objectId) const {
    const ConsumableObjectData* record = Find(objectId);
    if (!record) {
        return 0;
    }
    // With a period of 300 s, 75 s after the last change gives 0.25.
    const double period = double{record->ObjectLibraryData->AutoRestoreTimeInSecs} * DateTime::TicksPerSecond;
    return static_cast<float>(static_cast<double>(NowTicks() - record->LastUnlockTimeTicks) / period);
}

float ConsumableObjectsManager::GetConsumableObjectRestoreTimeSecs(std::string_view objectId) const {
    const ConsumableObjectData* record = Find(objectId);
    if (!record) {
        return 0;
    }
    const double period = double{record->ObjectLibraryData->AutoRestoreTimeInSecs} * DateTime::TicksPerSecond;
    // The full period minus the time already passed: 300 s with 75 s gone leaves 225, and with 310
    // s gone gives -10.
    return static_cast<float>((period + static_cast<double>(record->LastUnlockTimeTicks - NowTicks())) /
                              DateTime::TicksPerSecond);
}

bool ConsumableObjectsManager::IsLocked(const ConsumableObjectData& record) const {
    const auto& container = record.ObjectLibraryData->ObjectDataContainer;
    // An entry without a catalogue object has nothing that a service could lock.
    if (!container || !container->ObjectData) {
        return false;
    }
    const ObjectData& object = *container->ObjectData;
    // One service that holds the object back is enough to stop its refill.
    return (_lockService && !_lockService->IsItemUnlocked(object)) ||
           (_dailyRewardService && !_dailyRewardService->IsItemUnlocked(object));
}

void ConsumableObjectsManager::RestorationPass() {
    const std::int64_t now = NowTicks();
    bool changed = false;
    for (const auto& record : _objectsData) {
        const ConsumableObjectLibraryData& entry = *record->ObjectLibraryData;
        // AutoRestoreMaxAmount only decides whether a refill starts; MaxAmount limits where it
        // ends. With 3 and 5, a stock of 2 that gains 2 a period reaches 4 after one period. A
        // locked record keeps its stamp, so time spent locked counts in the first pass after it is
        // unlocked.
        if (!entry.AutoRestoreItem || record->CurrentAmount >= entry.AutoRestoreMaxAmount || IsLocked(*record)) {
            continue;
        }
        // Computed as a double so that its range can be tested before the cast: 300 s become
        // 3,000,000,000 ticks. The negated test that follows also turns away NaN, and periods
        // under one tick, which would truncate to a divisor of zero.
        const double periodTicks = double{entry.AutoRestoreTimeInSecs} * DateTime::TicksPerSecond;
        // Beyond the calendar a period can never pass.
        if (!(periodTicks >= 1) || periodTicks > static_cast<double>(LastTick)) {
            continue;
        }
        const auto period = static_cast<std::int64_t>(periodTicks);
        // Both stamps lie within the calendar, so the difference cannot overflow.
        const std::int64_t wholePeriods = (now - record->LastUnlockTimeTicks) / period;
        // Integer division counts finished periods only: 650 s at 300 s a period gives 2, and the
        // other 50 s do not carry over because the grant restarts the clock. A system clock set
        // back gives zero or less and refills nothing.
        if (wholePeriods < 1) {
            continue;
        }
        // In 64 bits: a clock far ahead must fill the stock, not wrap it round. The clamp to `MaxAmount` follows.
        const std::int64_t restored = SaturatingProduct(entry.AutoRestorationAmount, wholePeriods);
        // Clamped to MaxAmount and not saved here, so one pass writes the preference at most once,
        // after the loop.
        AddObjectAmount(record->ObjectId, ClampToInt(restored), true, false, AutoRestorationPlacement);
        changed = true;
    }
    if (changed) {
        Save();
    }
}

Routine ConsumableObjectsManager::TimerTask() {
    while (true) {
        // The wait comes first, so the first refill happens one delay after Start.
        co_await Seconds(TimerTaskDelay);
        // Refilling before the tick lets listeners read amounts and times that are already up to
        // date.
        RestorationPass();
        OnTimerTick.Fire();
    }
}

void ConsumableObjectsManager::Load() {
    _objectsData.clear();
    // The map holds raw pointers into the records just destroyed, so it has to be emptied along
    // with them.
    _byId.clear();
    const StoredRecords stored = ReadStored();
    const std::int64_t now = NowTicks();
    if (consumableObjectsLibrary) {
        // The library decides which records exist. A stored id without an entry gets no record and
        // is gone from the preference after the next save.
        for (const auto& entry : consumableObjectsLibrary->GetConsumableObjectsData()) {
            if (!entry) {
                continue;
            }
            auto record = std::make_unique<ConsumableObjectData>(entry);
            const auto found =
                std::ranges::find(stored.ConsumableObjectsDataSet, record->ObjectId, &StoredRecord::ObjectId);
            if (found == stored.ConsumableObjectsDataSet.end()) {
                // An object met for the first time starts its first period now.
                record->CurrentAmount = entry->DefaultAmount;
                record->LastUnlockTimeTicks = now;
            } else {
                record->CurrentAmount = found->CurrentAmount;
                record->LastUnlockTimeTicks = found->LastUnlockTimeTicks;
                // RestorationPass subtracts this stamp from the present time and relies on it
                // lying within the calendar. Only the time is replaced; the stored amount stays.
                if (found->LastUnlockTimeTicks < 0 || found->LastUnlockTimeTicks > LastTick) {
                    Log::Warning("The preference '{}' holds a time outside the calendar for '{}', read as now", SaveKey,
                                 record->ObjectId);
                    record->LastUnlockTimeTicks = now;
                }
            }
            // The first record of an id answers for it.
            _byId.emplace(record->ObjectId, record.get());
            // Moving the unique_ptr does not move the record it owns, so the pointer just put in
            // _byId stays valid even when the vector grows.
            _objectsData.push_back(std::move(record));
        }
    }
    // The counts differ on a first run, after damaged text, or when the library has grown or
    // shrunk. Saving at once fixes the starting time of new records, so a restart does not begin
    // their period again.
    if (stored.ConsumableObjectsDataSet.size() != _objectsData.size()) {
        Save();
    }
}

void ConsumableObjectsManager::Save() const {
    StoredRecords stored;
    // Writes every record each time, in library order; the library entry itself is left out and
    // found again by id in Load.
    for (const auto& record : _objectsData) {
        stored.ConsumableObjectsDataSet.push_back(
            {record->ObjectId, record->CurrentAmount, record->LastUnlockTimeTicks});
    }
    Preferences::SetString(SaveKey, ToJson(stored, JsonConstants::DefaultSettings));
}

}  // namespace plonx
