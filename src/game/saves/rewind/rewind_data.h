#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/storage/date_time.h"
#include "game/saves/format/save_data.h"

namespace plonx {

/// The first model of each tracked id. The keys are views into the models.
using ModelsByTrackedId = std::unordered_map<std::string_view, ObjectModelPtr>;
ModelsByTrackedId IndexByTrackedId(const SaveData& data);

/// One snapshot of a location's objects. Its models are shared with its copies and with other snapshots.
struct RewindData {
    /// It is kept for the long-term lifetime.
    bool IsLongTermData = false;
    engine::DateTime DateTime;
    /// A rewind was stopped here, so the next entry was taken later than `NextElementDateTime` says.
    bool IsLinkBroken = false;
    /// It holds the state of the objects' parts, and not only their transforms.
    bool IsFullData = false;
    /// When the entry that first followed this one was taken.
    engine::DateTime NextElementDateTime;
    std::shared_ptr<plonx::SaveData> SaveData;

    /// A copy with models of its own, which parts may be given and go on to change.
    RewindData Clone() const;

    /// New models for the objects that both entries hold, a fraction `t` of the way from this one to the next. With
    /// `full` they carry this entry's part state.
    RewindData CreateIntermediate(const RewindData& nextData, float t, bool full) const;
    /// The steps by which UpdateIntermediate moves `mix`, which CreateIntermediate(nextData, any t, false) gave. They
    /// hold while both entries' records and the mix do.
    std::vector<IntermediateStep> IntermediateSteps(RewindData& mix, const RewindData& nextData) const;
    /// Makes `mix` what CreateIntermediate(nextData, t, false) gives, by the steps. Its models are changed in place, so
    /// no one else may hold them.
    void UpdateIntermediate(RewindData& mix, const std::vector<IntermediateStep>& steps, const RewindData& nextData,
                            float t) const;

private:
    engine::DateTime BlendedTime(const RewindData& nextData, float t) const;
};

}  // namespace plonx
