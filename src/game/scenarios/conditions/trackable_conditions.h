#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/common/prelude.h"
#include "game/objects/health/death_data.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"

namespace plonx {

class ObjectController;
class ObjectDataContainer;
class ObjectTracker;
struct TrackedObjectData;

/// Something a level counts towards a target: collected objects, deaths, passing time. It reports nothing while it is
/// not tracking, except when forced to complete. Completing stops its tracking, marks it fulfilled and says so.
class AbstractTrackableCondition : public Object {
public:
    Event<AbstractTrackableCondition&> OnConditionFulfilled;
    Event<AbstractTrackableCondition&> OnProgressChanged;

    /// The current value divided by the target.
    float Progress() const { return CurrentTrackedValue() / TargetTrackedValue(); }
    virtual float CurrentTrackedValue() const = 0;
    virtual float TargetTrackedValue() const = 0;
    bool IsFulfilled() const { return _isFulfilled; }
    void SetIsFulfilled(bool isFulfilled) { _isFulfilled = isFulfilled; }

    /// Resets the count before a level.
    virtual void Init() = 0;
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    void ForceComplete() { Complete(); }

protected:
    void Complete();
    void ReportProgress() { OnProgressChanged.Fire(*this); }

private:
    bool _isFulfilled = false;
};

using ConditionPtr = std::shared_ptr<AbstractTrackableCondition>;

/// Whether the object is of the catalogue entry, by the id of its current identification, else of its default one.
bool MatchesEntry(ObjectController& object, const ObjectDataContainer& entry);

struct CollectObjectTrackableConditionSetting {
    /// The HUD shows the entry's picture when there is none.
    SpritePtr Icon;
    int TargetCollectedObjectsCount = 1;
    std::shared_ptr<ObjectDataContainer> DataContainer;
    /// A collection counts only when all of its flags are in here; None always counts.
    BonusCollectionType TargetCollectionType = BonusCollectionType::None;
};

struct DeathTrackableCoditionSetting {
    SpritePtr Icon;
    std::shared_ptr<ObjectDataContainer> DataContainer;
    /// A death counts only when all of its causes are in here.
    DamageType TargetDeathDamageType = DeathData::EverythingReason;
    int TargetDestroyedObjectsCount = 1;
};

/// Counts objects of one entry that are collected in the given ways.
class CollectObjectTrackableCondition final : public AbstractTrackableCondition {
public:
    CollectObjectTrackableCondition(const CollectObjectTrackableConditionSetting& setting,
                                    BonusObjectCollectionService& bonusObjectCollectionService);
    CollectObjectTrackableCondition(BonusObjectCollectionService& bonusObjectCollectionService, int target,
                                    std::shared_ptr<ObjectDataContainer> dataContainer, BonusCollectionType type);

    SpritePtr Icon;
    const std::shared_ptr<ObjectDataContainer>& GetCurrentDataContainer() const { return _dataContainer; }

    float CurrentTrackedValue() const override { return static_cast<float>(_collectedObjectsCount); }
    float TargetTrackedValue() const override { return static_cast<float>(_targetCollectedObjectsCount); }
    void Init() override { _collectedObjectsCount = 0; }
    void StartTracking() override;
    void StopTracking() override;

private:
    void OnCollected(ObjectController& object, BonusCollectionType type);

    int _targetCollectedObjectsCount;
    std::shared_ptr<ObjectDataContainer> _dataContainer;
    BonusCollectionType _targetCollectionType;
    BonusObjectCollectionService& _bonusObjectCollectionService;
    int _collectedObjectsCount = 0;
};

/// Counts deaths, by the given causes, of objects of one entry, including those placed after tracking began.
class ObjectTypeDeathTrackableCondition final : public AbstractTrackableCondition {
public:
    ObjectTypeDeathTrackableCondition(const DeathTrackableCoditionSetting& setting, ObjectTracker& objectTracker);
    ObjectTypeDeathTrackableCondition(std::shared_ptr<ObjectDataContainer> dataContainer, int target,
                                      DamageType damageType, ObjectTracker& objectTracker);

    const std::shared_ptr<ObjectDataContainer>& GetCurrentDataContainer() const { return _dataContainer; }

    float CurrentTrackedValue() const override { return static_cast<float>(_destroyedObjectsCount); }
    float TargetTrackedValue() const override { return static_cast<float>(_targetDestroyedObjectsCount); }
    void Init() override;
    void StartTracking() override;
    void StopTracking() override;

private:
    void TrySubscribe(const TrackedObjectData& data);
    void OnDeath(ObjectController& object, const DeathData& death);

    ObjectTracker& _objectTracker;
    std::shared_ptr<ObjectDataContainer> _dataContainer;
    DamageType _targetDeathDamageType;
    int _targetDestroyedObjectsCount;
    int _destroyedObjectsCount = 0;
    std::vector<Ref<ObjectController>> _trackedObjects;
};

/// Counts device-clock seconds since tracking began, checked every `tick` seconds of game time. A stopped game clock
/// delays the checks, and the first one after it counts the pause too.
class PassedTimeTrackableCondition final : public AbstractTrackableCondition {
public:
    PassedTimeTrackableCondition(float tick, float targetSecondsTime)
        : _targetSecondsTime(targetSecondsTime), _tick(tick) {}

    float CurrentTrackedValue() const override { return _passedSecondsTotal; }
    float TargetTrackedValue() const override { return _targetSecondsTime; }
    void Init() override;
    void StartTracking() override;
    void StopTracking() override { ++_run; }

private:
    Routine Count(int run);

    float _passedSecondsTotal = 0;
    float _targetSecondsTime;
    float _tick;
    /// Each start has its own number; a timer whose number is no longer the current one ends at its next check.
    int _run = 0;
};

/// Turns the authored goal settings into conditions, neither initialized nor tracking.
class ConditionCreator {
public:
    ConditionCreator(ObjectTracker& objectTracker, BonusObjectCollectionService& bonusObjectCollectionService)
        : _objectTracker(objectTracker), _bonusObjectCollectionService(bonusObjectCollectionService) {}

    ConditionPtr CreateCondition(const DeathTrackableCoditionSetting& setting) const {
        return std::make_shared<ObjectTypeDeathTrackableCondition>(setting, _objectTracker);
    }
    ConditionPtr CreateCondition(const CollectObjectTrackableConditionSetting& setting) const {
        return std::make_shared<CollectObjectTrackableCondition>(setting, _bonusObjectCollectionService);
    }

private:
    ObjectTracker& _objectTracker;
    BonusObjectCollectionService& _bonusObjectCollectionService;
};

/// Holds a level's two lists: the level is won when every win condition is fulfilled, lost at the first lose
/// condition. The first outcome stops all tracking.
class WinLoseConditionsTrackingService : public Object {
public:
    /// The share of the last lose condition's allowance that was left, from 0 to 1.
    Event<float> OnVictory;
    Event<AbstractTrackableCondition*> OnDefeat;

    /// Drops every handler of the two events: callers subscribe after this.
    void Init(std::vector<ConditionPtr> winConditions, std::vector<ConditionPtr> loseConditions);
    void StartTracking();
    void StopTracking();
    void ForceVictory();
    void ForceDefeat();
    void Dispose() { StopTracking(); }

private:
    void OnWinConditionFulfilled();
    void OnLoseConditionFulfilled(AbstractTrackableCondition& condition);

    std::vector<ConditionPtr> _winConditions;
    std::vector<ConditionPtr> _loseConditions;
    float _currentValue = 0;
    float _targetValue = 0;
};

}  // namespace plonx
