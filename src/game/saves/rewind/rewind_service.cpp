#include "game/saves/rewind/rewind_service.h"

#include <cmath>
#include <limits>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/common/time/time_scale_service.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/service/save_order.h"

namespace plonx {
namespace {

/// Counts a tick, and says whether the ticks before it add up to more than the period.
bool IsDue(float& passed, float period, float tick) {
    const bool isDue = passed > period;
    passed = isDue ? 0 : passed + tick;
    return isDue;
}

double WholeSeconds(float lifetime) {
    return IsFinite(lifetime) ? std::trunc(lifetime) : 0;
}

/// 0 at the later entry, and 1 at the earlier. Two entries of one moment have nothing between them to show.
float FractionBetween(const RewindData& later, const RewindData& earlier, const DateTime& time) {
    const double span = std::abs(later.DateTime.SecondsSince(earlier.DateTime));
    return span > 0 ? static_cast<float>(std::abs(later.DateTime.SecondsSince(time)) / span)
                    : std::numeric_limits<float>::infinity();
}

/// The seconds before `following` that an earlier rewind has undone, or spent.
double UndoneTime(const RewindData& linkBroken, const RewindData& following) {
    // An entry that was the newest when that rewind began has never had a successor.
    const bool hadNext = linkBroken.NextElementDateTime != DateTime();
    return std::abs(following.DateTime.SecondsSince(hadNext ? linkBroken.NextElementDateTime : linkBroken.DateTime));
}

/// The records of the newest snapshot that is full, or that is not, to be found by tracked id. The objects mostly
/// come in the same order as they did then, so each is first looked for right after the one found before.
class EarlierRecords {
public:
    EarlierRecords(const std::deque<RewindData>& history, bool full) {
        const auto newest = std::ranges::find(history.rbegin(), history.rend(), full, &RewindData::IsFullData);
        if (newest != history.rend()) {
            _records = &newest->SaveData->ObjectModels;
        }
    }

    /// The record that Find would try first after `ahead` more objects, if those come in the same order, or null.
    const ObjectModel* Guess(std::size_t ahead) const {
        return _records && _next + ahead < _records->size() ? (*_records)[_next + ahead].get() : nullptr;
    }

    /// A record with the id, or null.
    ObjectModelPtr Find(const SharedId& trackedId) {
        if (!_records) {
            return nullptr;
        }
        const std::vector<ObjectModelPtr>& records = *_records;
        // Should two records have one id, sharing with either keeps the same state.
        if (_next < records.size() && records[_next]->objectTrackedId == trackedId) {
            return records[_next++];
        }
        if (_index.empty()) {
            _index.reserve(records.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                _index.try_emplace(records[i]->objectTrackedId.Text(), i);
            }
        }
        const auto found = _index.find(trackedId.Text());
        if (found == _index.end()) {
            return nullptr;
        }
        _next = found->second + 1;
        return records[found->second];
    }

private:
    const std::vector<ObjectModelPtr>* _records = nullptr;
    std::size_t _next = 0;
    std::unordered_map<std::string_view, std::size_t> _index;
};

std::vector<ProviderModelPair> PairWithModels(const ObjectTracker& tracker, const ModelsByTrackedId& models) {
    std::vector<ProviderModelPair> pairs;
    pairs.reserve(models.size());
    tracker.ForEachTrackedObject([&](const TrackedObjectData& entry) {
        const auto model = models.find(entry.ObjectId);
        if (auto* provider = model != models.end() ? entry.SceneObject->GetComponent<ModelProvider>() : nullptr) {
            pairs.push_back({provider, model->second});
        }
    });
    return pairs;
}

}  // namespace

/// How far back a rewind has come.
struct RewindService::Playhead {
    DateTime TargetTime;
    /// The later entry of the interval that was shown last.
    std::optional<std::size_t> CachedAppliedIndex;
    /// The transforms between two entries that were shown last, of which each frame of the interval but its first
    /// moves the records, rather than making them again.
    struct Blend {
        /// Kept, since the steps point into them.
        std::shared_ptr<const SaveData> Later;
        std::shared_ptr<const SaveData> Earlier;
        RewindData Mix;
        std::vector<IntermediateStep> Steps;
    };
    std::optional<Blend> LastBlend;
};

void RewindService::Construct(Container& container) {
    container.Fill(_objectTracker, _objectsSpawner, _objectDestructionService, _objectInitializer,
                   _objectReconstructor);
    _timeScaleService = container.Resolve<TimeScaleService>();
    _clockOrigin = DateTime::Now().AddSeconds(-Time::UnscaledNow());
}

void RewindService::Start() {
    if (startTrackingOnStart) {
        StartTrackingData();
    }
}

void RewindService::StartTrackingData() {
    if (!IsTrackingData() && !IsRewindingData()) {
        _trackingRoutine = Track();
        OnTrackingStatusUpdated.Fire(true);
    }
}

void RewindService::StopTrackingData() {
    if (IsTrackingData()) {
        std::exchange(_trackingRoutine, std::nullopt)->Stop();
        OnTrackingStatusUpdated.Fire(false);
    }
}

void RewindService::StartRewindingData() {
    if (IsRewindingData() || TrackedDataList.empty()) {
        return;
    }
    _timeScaleService->SetTimeScale(0);
    StopTrackingData();
    // With a single entry the rewind ends inside its own start, and must be found running by then.
    _rewindingRoutine.emplace();
    Routine routine = Rewind();
    if (IsRewindingData()) {
        _rewindingRoutine = std::move(routine);
        OnRewindingStatusUpdated.Fire(true);
    }
}

void RewindService::StopRewindingData() {
    if (!IsRewindingData()) {
        return;
    }
    _timeScaleService->SetTimeScale(1);
    std::exchange(_rewindingRoutine, std::nullopt)->Stop();
    OnRewindingStatusUpdated.Fire(false);
    if (!TrackedDataList.empty()) {
        RewindData& newest = TrackedDataList.back();
        newest.IsLongTermData = true;
        newest.IsLinkBroken = true;
        newest.SaveData = GetSaveData(true);
    }
    if (startTrackingAfterRewind) {
        StartTrackingData();
    }
}

void RewindService::ToggleRewinding() {
    if (IsRewindingData()) {
        StopRewindingData();
    } else {
        StartRewindingData();
    }
}

void RewindService::RewindLastData() {
    if (!TrackedDataList.empty()) {
        ApplyData(TrackedDataList.back().Clone());
    }
}

DateTime RewindService::Now() const {
    // Not the wall clock itself, which may be set while the game runs.
    return _clockOrigin.AddSeconds(Time::UnscaledNow());
}

Routine RewindService::Track() {
    // Behind the loading screen the scene is still empty, and a rewind that came so far would delete a loaded save.
    while (&Scenes::Active() != GetNode().GetScene()) {
        co_await NextFrame();
    }
    float passedTimeFromLastFullModelCopy = 0;
    float passedTimeFromLastLongTermModelCopy = 0;
    for (bool isFirst = true; IsEnabled(); isFirst = false) {
        const bool full = IsDue(passedTimeFromLastFullModelCopy, fullModelUpdateRate, transformModelUpdateRate);
        const bool longTerm =
            IsDue(passedTimeFromLastLongTermModelCopy, longTermModelUpdateRate, transformModelUpdateRate);
        SetData(full, longTerm, isFirst);
        RemoveOutdatedData();
        co_await RealSeconds(transformModelUpdateRate);
    }
}

void RewindService::SetData(bool full, bool longTerm, bool isFirst) {
    full = full || longTerm;
    const DateTime now = Now();
    if (!isFirst && !TrackedDataList.empty()) {
        TrackedDataList.back().NextElementDateTime = now;
    }
    TrackedDataList.push_back(
        {.IsLongTermData = longTerm, .DateTime = now, .IsFullData = full, .SaveData = GetSaveData(full)});
}

std::shared_ptr<SaveData> RewindService::GetSaveData(bool full) const {
    SaveOrder objects;
    _objectTracker->ForEachTrackedObject(
        [&objects](const TrackedObjectData& entry) { objects.Add(entry.ObjectType, *entry.SceneObject); });

    EarlierRecords earlier(TrackedDataList, full);
    ModelTwins twins;
    const std::vector<ModelProvider*> providers = objects.Providers();
    auto data = std::make_shared<SaveData>();
    data->ObjectModels.reserve(providers.size());
    // Each provider is fetched two objects ahead, and its node once it has come.
    if (providers.size() > 1) {
        providers[1]->PrefetchForSnapshot();
    }
    for (std::size_t i = 0; i < providers.size(); ++i) {
        ModelProvider* provider = providers[i];
        if (i + 2 < providers.size()) {
            providers[i + 2]->PrefetchForSnapshot();
        }
        if (i + 1 < providers.size()) {
            providers[i + 1]->GetNode().PrefetchPose();
        }
        // What a full record compares lies further off, and is fetched a level at a time, an object later each.
        if (full) {
            constexpr int Levels = ModelProvider::SnapshotFetchLevels;
            if (i + Levels < providers.size()) {
                providers[i + Levels]->PrefetchForSnapshot();
            }
            for (int level = 0; level + 1 < Levels; ++level) {
                const auto lead = static_cast<std::size_t>(Levels - 1 - level);
                if (i + lead < providers.size()) {
                    providers[i + lead]->PrefetchRecord(level);
                }
                if (const ObjectModel* record = earlier.Guess(lead)) {
                    record->PrefetchModels(level);
                }
            }
        }
        const ObjectModelPtr shared = earlier.Find(provider->PrepareSnapshot());
        data->ObjectModels.push_back(provider->Snapshot(shared, full, &twins));
    }
    return data;
}

void RewindService::RemoveOutdatedData() {
    const DateTime shortTermCutoff = Now().AddSeconds(-WholeSeconds(shortTermDataMaxLifetimeSecs));
    const DateTime longTermCutoff = Now().AddSeconds(-WholeSeconds(longTermDataMaxLifetimeSecs));
    std::erase_if(TrackedDataList, [&](const RewindData& entry) {
        return entry.DateTime < (entry.IsLongTermData ? longTermCutoff : shortTermCutoff);
    });
}

Routine RewindService::Rewind() {
    // Not even an object that fails to take its old state may leave the game's time standing still.
    const auto show = [this](const RewindData& data) { Errors::Guard("rewinding", [&] { ApplyData(data); }); };

    Playhead playhead{TrackedDataList.back().DateTime};
    show(TrackedDataList.back().Clone());
    while (TrackedDataList.size() > 1) {
        const double shownAt = Time::UnscaledNow();
        co_await NextFrame();
        playhead.TargetTime = playhead.TargetTime.AddSeconds(shownAt - Time::UnscaledNow());
        if (!TrackedDataList.empty()) {
            show(Seek(playhead));
        }
    }
    TrackedDataList.clear();
    StopRewindingData();
}

RewindData RewindService::Seek(Playhead& playhead) {
    std::deque<RewindData>& history = TrackedDataList;
    while (history.size() > 1) {
        const std::size_t last = history.size() - 1;
        const float x = FractionBetween(history[last], history[last - 1], playhead.TargetTime);
        if (x <= 1) {
            const bool isFirstMix = std::exchange(playhead.CachedAppliedIndex, last) != last;
            if (isFirstMix) {
                Log::Info("Applying first time");
                playhead.LastBlend.reset();
                // An entry without the parts' state shows the same either way, and its blend can move on from here.
                if (history[last].IsFullData || history[last].IsLinkBroken) {
                    return history[last].CreateIntermediate(history[last - 1], x, true);
                }
            }
            std::optional<Playhead::Blend>& blend = playhead.LastBlend;
            if (blend && blend->Later == history[last].SaveData && blend->Earlier == history[last - 1].SaveData) {
                history[last].UpdateIntermediate(blend->Mix, blend->Steps, history[last - 1], x);
            } else {
                blend = {history[last].SaveData, history[last - 1].SaveData,
                         history[last].CreateIntermediate(history[last - 1], x, false)};
                blend->Steps = history[last].IntermediateSteps(blend->Mix, history[last - 1]);
            }
            return blend->Mix;
        }
        history.pop_back();
        if (last >= 3 && history[last - 2].IsLinkBroken) {
            playhead.TargetTime = playhead.TargetTime.AddSeconds(-UndoneTime(history[last - 2], history.back()));
        }
    }
    return history.front().Clone();
}

void RewindService::ApplyData(const RewindData& rewindData) {
    ModelsByTrackedId models = IndexByTrackedId(*rewindData.SaveData);
    const std::vector<ProviderModelPair> pairs = PairWithModels(*_objectTracker, models);
    if (rewindData.IsFullData) {
        const ReferenceTargets targets({}, *_objectTracker);
        for (const ProviderModelPair& pair : pairs) {
            pair.Model->RestoreReferences(targets);
        }
    }
    _objectInitializer->ApplyModels(false, pairs);
    if (rewindData.IsFullData) {
        for (const auto& [provider, model] : pairs) {
            _objectReconstructor->ReconstructRuntimeComponentsRecursive(*provider, model.get());
        }
        MatchObjectsTo(*rewindData.SaveData, std::move(models));
    }
}

void RewindService::MatchObjectsTo(const SaveData& snapshot, ModelsByTrackedId models) {
    for (const TrackedObjectData& entry : _objectTracker->GetAllTrackedObjects()) {
        if (const auto model = models.find(entry.ObjectId); model != models.end()) {
            model->second = nullptr;
        } else {
            _objectDestructionService->DestroyByObject(*entry.SceneObject);
        }
    }
    std::vector<ObjectModelPtr> missing;
    for (const ObjectModelPtr& model : snapshot.ObjectModels) {
        if (models.at(model->objectTrackedId.Text())) {
            missing.push_back(model);
        }
    }
    if (!missing.empty()) {
        _objectsSpawner->TryToSpawnObjectsFromModels(missing, TrackerIdType::KeepFromModel);
    }
}

}  // namespace plonx
