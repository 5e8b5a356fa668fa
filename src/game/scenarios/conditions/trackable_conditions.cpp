/*
 * Counts what a level asks for and turns the counts into an outcome. A condition listens to its
 * source, be it collections, deaths or the clock, raises its count, reports progress and completes
 * once the target is reached. Completion travels through OnConditionFulfilled to
 * WinLoseConditionsTrackingService, which then fires victory or defeat. The order of calls is
 * Init, then subscribing to the outcome, then StartTracking, because Init empties the outcome
 * events and StartTracking goes on from whatever count it finds.
 */
#include "game/scenarios/conditions/trackable_conditions.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/date_time.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"

namespace plonx {

// The flag is set before the event fires because the win handler asks every win condition, this
// one included, whether it is fulfilled. Set later, the last condition would still look open and
// no victory would follow.
void AbstractTrackableCondition::Complete() {
    StopTracking();
    _isFulfilled = true;
    OnConditionFulfilled.Fire(*this);
}

bool MatchesEntry(ObjectController& object, const ObjectDataContainer& entry) {
    if (!entry.ObjectData) {
        return false;
    }
    // The default model is asked for only when the object has no current one. An exception on that
    // path counts as no match, so it does not escape into the event handlers that call this.
    std::shared_ptr<IObjectIdentificationParams> model = object.CurrentInitializationModel();
    if (!model) {
        try {
            model = object.DefaultInitializationModel();
        } catch (const std::exception&) {
            return false;
        }
    }
    return model && model->Id == entry.ObjectData->Id;
}

CollectObjectTrackableCondition::CollectObjectTrackableCondition(
    const CollectObjectTrackableConditionSetting& setting, BonusObjectCollectionService& bonusObjectCollectionService)
    : CollectObjectTrackableCondition(bonusObjectCollectionService, setting.TargetCollectedObjectsCount,
                                      setting.DataContainer, setting.TargetCollectionType) {}

CollectObjectTrackableCondition::CollectObjectTrackableCondition(
    BonusObjectCollectionService& bonusObjectCollectionService, int target,
    std::shared_ptr<ObjectDataContainer> dataContainer, BonusCollectionType type)
    : _targetCollectedObjectsCount(target),
      _dataContainer(std::move(dataContainer)),
      _targetCollectionType(type),
      _bonusObjectCollectionService(bonusObjectCollectionService) {}

void CollectObjectTrackableCondition::StartTracking() {
    _bonusObjectCollectionService.OnObjectCollected.Resubscribe(this, &CollectObjectTrackableCondition::OnCollected);
}

// The count stays as it is, so the progress can still be read after completion; only Init clears
// it.
void CollectObjectTrackableCondition::StopTracking() {
    _bonusObjectCollectionService.OnObjectCollected.Unsubscribe(*this);
}

void CollectObjectTrackableCondition::OnCollected(ObjectController& object, BonusCollectionType type) {
    // An earlier handler of the same event may have destroyed the object, hence the check on the
    // reference. For the mask, UfoMagneticRay | FinishLine is 3: a FinishLine collection gives 3 |
    // 2 = 3 and counts, a BasketballHoop one gives 3 | 4 = 7 and does not.
    if (!Ref(object) || !Covers(_targetCollectionType, type)) {
        return;
    }
    if (!_dataContainer || !MatchesEntry(object, *_dataContainer)) {
        return;
    }
    ++_collectedObjectsCount;
    ReportProgress();
    if (_collectedObjectsCount >= _targetCollectedObjectsCount) {
        Complete();
    }
}

ObjectTypeDeathTrackableCondition::ObjectTypeDeathTrackableCondition(const DeathTrackableCoditionSetting& setting,
                                                                     ObjectTracker& objectTracker)
    : ObjectTypeDeathTrackableCondition(setting.DataContainer, setting.TargetDestroyedObjectsCount,
                                        setting.TargetDeathDamageType, objectTracker) {}

ObjectTypeDeathTrackableCondition::ObjectTypeDeathTrackableCondition(std::shared_ptr<ObjectDataContainer> dataContainer,
                                                                     int target, DamageType damageType,
                                                                     ObjectTracker& objectTracker)
    : _objectTracker(objectTracker),
      _dataContainer(std::move(dataContainer)),
      _targetDeathDamageType(damageType),
      _targetDestroyedObjectsCount(target) {}

void ObjectTypeDeathTrackableCondition::Init() {
    _destroyedObjectsCount = 0;
    _trackedObjects.clear();
}

// Stopping first drops the subscriptions of an earlier start. New objects arrive through the event
// and those already present through the loop, both by way of TrySubscribe.
void ObjectTypeDeathTrackableCondition::StartTracking() {
    StopTracking();
    _objectTracker.OnObjectRegistered.Subscribe(this, &ObjectTypeDeathTrackableCondition::TrySubscribe);
    _objectTracker.ForEachTrackedObject([this](const TrackedObjectData& data) { TrySubscribe(data); });
}

void ObjectTypeDeathTrackableCondition::StopTracking() {
    _objectTracker.OnObjectRegistered.Unsubscribe(*this);
    for (const Ref<ObjectController>& object : _trackedObjects) {
        // An object that is gone has nothing left to unsubscribe from, so its empty reference is
        // skipped.
        if (object) {
            object->OnDeath.Unsubscribe(*this);
        }
    }
    _trackedObjects.clear();
}

// The entry is compared only here, so an object is judged by the identification it has when
// tracking begins or when it is registered.
void ObjectTypeDeathTrackableCondition::TrySubscribe(const TrackedObjectData& data) {
    if (!data.SceneObject || !_dataContainer) {
        return;
    }
    ObjectController* object = data.SceneObject->GetComponent<ObjectController>();
    // The search keeps an object from being subscribed twice, which would count its one death as
    // two.
    if (!object || !MatchesEntry(*object, *_dataContainer) ||
        std::ranges::find(_trackedObjects, Ref(object)) != _trackedObjects.end()) {
        return;
    }
    _trackedObjects.emplace_back(object);
    object->OnDeath.Subscribe(this, &ObjectTypeDeathTrackableCondition::OnDeath);
}

// StopTracking empties the list, so a death that still arrives after completion finds no entry and
// is ignored.
void ObjectTypeDeathTrackableCondition::OnDeath(ObjectController& object, const DeathData& death) {
    if (!Ref(object) || !Covers(_targetDeathDamageType, death.Reason) ||
        std::ranges::find(_trackedObjects, Ref(object)) == _trackedObjects.end()) {
        return;
    }
    ++_destroyedObjectsCount;
    ReportProgress();
    if (_destroyedObjectsCount >= _targetDestroyedObjectsCount) {
        Complete();
    }
}

void PassedTimeTrackableCondition::Init() {
    _passedSecondsTotal = 0;
    SetIsFulfilled(false);
}

void PassedTimeTrackableCondition::StartTracking() {
    Count(++_run);
}

// Adds up real time between checks. With a tick of 1, a reading 25,000,000 ticks after the last
// one adds 2.5 seconds, however much game time went by.
Routine PassedTimeTrackableCondition::Count(int run) {
    std::int64_t last = DateTime::Now().Ticks();
    while (true) {
        co_await Seconds(_tick);
        // Checked before anything is added: a stop or a newer start during the wait has changed
        // the number, and this timer must leave the total alone.
        if (run != _run) {
            co_return;
        }
        const std::int64_t reading = DateTime::Now().Ticks();
        _passedSecondsTotal += static_cast<float>(reading - last) / 10'000'000.0f;
        ReportProgress();
        if (_passedSecondsTotal >= _targetSecondsTime) {
            Complete();
            co_return;
        }
        // The next interval starts at the reading already taken, not at a fresh one, so time spent
        // in progress handlers is counted too.
        last = reading;
    }
}

void WinLoseConditionsTrackingService::Init(std::vector<ConditionPtr> winConditions,
                                            std::vector<ConditionPtr> loseConditions) {
    OnVictory.Clear();
    OnDefeat.Clear();
    // The old conditions are shared and may outlive these lists, so they are released before the
    // lists are replaced; afterwards there would be no way left to reach them from here.
    for (const ConditionPtr& condition : _winConditions) {
        condition->OnConditionFulfilled.Unsubscribe(*this);
    }
    for (const ConditionPtr& condition : _loseConditions) {
        condition->OnConditionFulfilled.Unsubscribe(*this);
    }
    _winConditions = std::move(winConditions);
    _loseConditions = std::move(loseConditions);
    for (const ConditionPtr& condition : _winConditions) {
        condition->Init();
        condition->OnConditionFulfilled.Subscribe(this, &WinLoseConditionsTrackingService::OnWinConditionFulfilled);
    }
    for (const ConditionPtr& condition : _loseConditions) {
        condition->Init();
        condition->OnConditionFulfilled.Subscribe(this, &WinLoseConditionsTrackingService::OnLoseConditionFulfilled);
    }
}

void WinLoseConditionsTrackingService::StartTracking() {
    for (const ConditionPtr& condition : _winConditions) {
        condition->StartTracking();
    }
    for (const ConditionPtr& condition : _loseConditions) {
        condition->StartTracking();
    }
}

void WinLoseConditionsTrackingService::StopTracking() {
    for (const ConditionPtr& condition : _winConditions) {
        condition->StopTracking();
    }
    for (const ConditionPtr& condition : _loseConditions) {
        condition->StopTracking();
    }
}

void WinLoseConditionsTrackingService::ForceVictory() {
    // Completing a condition runs outside handlers, which may call Init and replace the list. The
    // copy keeps the loop valid and its conditions alive.
    for (const ConditionPtr& condition : std::vector(_winConditions)) {
        condition->ForceComplete();
    }
}

void WinLoseConditionsTrackingService::ForceDefeat() {
    for (const ConditionPtr& condition : std::vector(_loseConditions)) {
        condition->ForceComplete();
    }
}

// Runs at each fulfilled win condition and goes on only when none is left open. Each pass of the
// loop overwrites the two values, so the last lose condition decides the coefficient.
void WinLoseConditionsTrackingService::OnWinConditionFulfilled() {
    if (std::ranges::any_of(_winConditions, [](const ConditionPtr& condition) { return !condition->IsFulfilled(); })) {
        return;
    }
    for (const ConditionPtr& condition : _loseConditions) {
        _currentValue = condition->CurrentTrackedValue();
        _targetValue = condition->TargetTrackedValue();
    }
    // Comes before the victory is announced, so a lose timer that is still waiting cannot bring a
    // defeat after it.
    StopTracking();
    // With an allowance of 120 and 30 used, this is (120 - 30) / 120 = 0.75. When both values are
    // 0 the division gives NaN, which the next step turns into a full 1.
    float coefficient = (_targetValue - _currentValue) / _targetValue;
    // A clock set back counts less than nothing, and one set forward more than the allowance: neither may give more
    // than every star, or fewer than none.
    coefficient = std::isnan(coefficient) ? 1.0f : std::clamp(coefficient, 0.0f, 1.0f);
    OnVictory.Fire(coefficient);
}

void WinLoseConditionsTrackingService::OnLoseConditionFulfilled(AbstractTrackableCondition& condition) {
    StopTracking();
    OnDefeat.Fire(&condition);
}

}  // namespace plonx
