/*
 * Blends two snapshots by pairing their models by tracked id; an object that only one of them
 * holds is left out. CreateIntermediate makes the mix, IntermediateSteps then ties its models to
 * both sources, and UpdateIntermediate replays those steps for each new fraction without pairing
 * again.
 */
#include "game/saves/rewind/rewind_data.h"

namespace plonx {

ModelsByTrackedId IndexByTrackedId(const SaveData& data) {
    ModelsByTrackedId index;
    index.reserve(data.ObjectModels.size());
    for (const ObjectModelPtr& model : data.ObjectModels) {
        // Of two models with one id the first stays. The key is valid only while the model lives
        // and keeps its id.
        index.try_emplace(model->objectTrackedId.Text(), model);
    }
    return index;
}

RewindData RewindData::Clone() const {
    RewindData copy = *this;
    // The copy above still shares the data, so changes to it would reach this snapshot.
    copy.SaveData = SaveData->Clone();
    return copy;
}

RewindData RewindData::CreateIntermediate(const RewindData& nextData, float t, bool full) const {
    const ModelsByTrackedId own = IndexByTrackedId(*SaveData);
    RewindData mix = *this;
    mix.IsFullData = IsFullData && full;
    mix.DateTime = BlendedTime(nextData, t);
    mix.SaveData = std::make_shared<plonx::SaveData>();
    mix.SaveData->ObjectModels.reserve(own.size());
    for (const ObjectModelPtr& next : nextData.SaveData->ObjectModels) {
        if (const auto found = own.find(next->objectTrackedId.Text()); found != own.end()) {
            mix.SaveData->ObjectModels.push_back(found->second->CreateIntermediateModel(*next, t, full));
        }
    }
    return mix;
}

std::vector<IntermediateStep> RewindData::IntermediateSteps(RewindData& mix, const RewindData& nextData) const {
    const ModelsByTrackedId own = IndexByTrackedId(*SaveData);
    std::vector<IntermediateStep> steps;
    std::size_t next = 0;
    for (const ObjectModelPtr& record : nextData.SaveData->ObjectModels) {
        if (const auto found = own.find(record->objectTrackedId.Text()); found != own.end()) {
            // The position moves on only at a match, following the order in which
            // CreateIntermediate added its models. If this entry holds A, B, C and the next B, D,
            // C, the mix is B, C: D is passed over and C is found at 1.
            found->second->AppendIntermediateSteps(mix.SaveData->ObjectModels.at(next++), *record, steps);
        }
    }
    return steps;
}

void RewindData::UpdateIntermediate(RewindData& mix, const std::vector<IntermediateStep>& steps,
                                    const RewindData& nextData, float t) const {
    mix.DateTime = BlendedTime(nextData, t);
    ObjectModel::TakeIntermediateSteps(steps, t);
}

engine::DateTime RewindData::BlendedTime(const RewindData& nextData, float t) const {
    // The difference is negative when the next entry is the earlier one. From second 10 to second
    // 8, a fraction of 0.25 adds -0.5 and gives 9.5.
    return DateTime.AddSeconds(nextData.DateTime.SecondsSince(DateTime) * t);
}

}  // namespace plonx
