#pragma once

#include <deque>
#include <optional>

#include "game/saves/rewind/rewind_data.h"

namespace plonx {

class ObjectDestructionService;
class ObjectInitializer;
class ObjectReconstructor;
class ObjectsSpawner;
class ObjectTracker;
class TimeScaleService;

/// Keeps the last minute of a location's objects in memory, and plays it backwards in real time.
class RewindService final : public Component {
public:
    bool startTrackingOnStart = true;
    bool startTrackingAfterRewind = true;
    /// Only whole seconds count.
    float shortTermDataMaxLifetimeSecs = 60;
    float longTermDataMaxLifetimeSecs = 60;
    /// Real seconds between snapshots.
    float transformModelUpdateRate = 0.1f;
    /// A snapshot is full, or long-term, once the ticks since the last such one add up to more than this.
    float fullModelUpdateRate = 0.25f;
    float longTermModelUpdateRate = 10;

    Event<bool> OnTrackingStatusUpdated;
    Event<bool> OnRewindingStatusUpdated;

    /// The history, oldest first.
    std::deque<RewindData> TrackedDataList;

    bool IsTrackingData() const { return _trackingRoutine.has_value(); }
    /// Does nothing during a rewind, which would then play back its own pictures.
    void StartTrackingData();
    void StopTrackingData();

    bool IsRewindingData() const { return _rewindingRoutine.has_value(); }
    /// Stops game time and tracking. Does nothing without a history; ends by itself when that is used up.
    void StartRewindingData();
    /// Leaves the scene as it is shown, and sets the time scale to 1.
    void StopRewindingData();
    void ToggleRewinding();
    /// Applies the newest entry as it is.
    void RewindLastData();

private:
    struct Playhead;

    void Construct(Container& container) override;
    void Start() override;

    DateTime Now() const;

    Routine Track();
    void SetData(bool full, bool longTerm, bool isFirst);
    std::shared_ptr<SaveData> GetSaveData(bool full) const;
    void RemoveOutdatedData();

    Routine Rewind();
    RewindData Seek(Playhead& playhead);
    void ApplyData(const RewindData& rewindData);
    void MatchObjectsTo(const SaveData& snapshot, ModelsByTrackedId models);

    ObjectTracker* _objectTracker = nullptr;
    ObjectsSpawner* _objectsSpawner = nullptr;
    ObjectDestructionService* _objectDestructionService = nullptr;
    ObjectInitializer* _objectInitializer = nullptr;
    ObjectReconstructor* _objectReconstructor = nullptr;
    Ref<TimeScaleService> _timeScaleService;
    /// What the wall clock showed when the run's own clock showed 0.
    DateTime _clockOrigin;
    std::optional<Routine> _trackingRoutine;
    std::optional<Routine> _rewindingRoutine;
};

}  // namespace plonx
