#include <gtest/gtest.h>

#include "game/saves/models/object_model.h"

namespace plonx {
namespace {

/// A part's state, known by a number.
class StateModel final : public Model<StateModel, ISavableRuntimeModel> {
public:
    explicit StateModel(int value) : Value(value) {}

    int Value;

    bool operator==(const StateModel& other) const = default;
};

using Models = std::vector<std::shared_ptr<StateModel>>;

Models ModelsOf(const std::vector<int>& values) {
    Models models;
    for (const int value : values) {
        models.push_back(value == 0 ? nullptr : std::make_shared<StateModel>(value));
    }
    return models;
}

/// A record of one node whose parts have these states, under ids 0, 1, 2 and so on unless others are given. The
/// parts have no set-up model, so that each entry also holds a null.
ObjectModelPtr RecordOf(const SharedId& providerId, const Models& models, float x, std::vector<int> ids = {}) {
    auto record = std::make_shared<ObjectModel>();
    record->modelProviderInternalId = providerId;
    record->transformModel = TransformModel({x, 0, 0}, {1, 1, 1}, {});
    SavableDataList::List list;
    for (std::size_t i = 0; i < models.size(); ++i) {
        list.push_back({ids.empty() ? static_cast<int>(i) : ids[i], nullptr, models[i]});
    }
    record->runtimeMappedSavableDataList = std::move(list);
    return record;
}

/// Where each model of a new full record came from: its twin's very model (T), its earlier record's (E), or a copy
/// (C); or the twin's or the earlier record's very list.
struct SharingCase {
    const char* name;
    std::vector<int> live;
    std::vector<int> twin;
    std::vector<int> earlier;
    /// The places at which the earlier record holds the twin's very model, as records that share do.
    std::vector<std::size_t> sharedWithTwin;
    std::vector<int> twinIds;
    std::vector<int> earlierIds;
    std::string expected;
};

TEST(SnapshotSharing, ANewFullRecordTakesEachModelFromAnEqualTwinElseTheEarlierRecordElseACopy) {
    // A heat part is the last, and is the model that changes from one full snapshot to the next.
    const std::vector<SharingCase> cases = {
        {"all as the twin", {1, 2, 9}, {1, 2, 9}, {1, 2, 5}, {0, 1}, {}, {}, "twin"},
        {"the heat unlike the twin's", {1, 2, 9}, {1, 2, 7}, {1, 2, 5}, {0, 1}, {}, {}, "TTC"},
        {"as the twin and as before", {1, 2}, {1, 2}, {1, 2}, {}, {}, {}, "twin"},
        {"the heat unlike either, the rest like both", {1, 2, 9}, {1, 2, 7}, {1, 2, 5}, {}, {}, {}, "TTC"},
        {"the heat as before", {1, 2, 5}, {1, 2, 7}, {1, 2, 5}, {0, 1}, {}, {}, "earlier"},
        {"as before, with models of its own", {1, 2}, {1, 3}, {1, 2}, {}, {}, {}, "earlier"},
        {"some as the twin, some as before", {1, 4, 9}, {1, 2, 9}, {3, 4, 5}, {}, {}, {}, "TET"},
        {"equal to the twin only where it shares", {1, 4}, {1, 3}, {1, 5}, {0}, {}, {}, "TC"},
        {"the earlier record shorter", {1, 2, 9}, {1, 2, 7}, {1, 2}, {}, {}, {}, "TTC"},
        {"the twin shorter", {1, 2, 9}, {1, 2}, {3, 2, 9}, {}, {}, {}, "TTE"},
        {"a part of the twin under another id", {1, 2}, {1, 2}, {1, 3}, {}, {0, 7}, {}, "TC"},
        {"a part of the earlier record under another id", {1, 2}, {3, 4}, {1, 2}, {}, {}, {0, 7}, "EE"},
        {"a null where the twin has a model", {1, 0}, {1, 2}, {1, 0}, {}, {}, {}, "earlier"},
        {"no twin yet", {1, 2}, {}, {1, 3}, {}, {}, {}, "EC"},
    };
    const SharedId providerId("hand");
    for (const SharingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Models twinModels = ModelsOf(c.twin);
        Models earlierModels = ModelsOf(c.earlier);
        for (const std::size_t i : c.sharedWithTwin) {
            earlierModels[i] = twinModels[i];
        }
        const ObjectModelPtr twin = RecordOf(providerId, twinModels, 5, c.twinIds);
        const ObjectModelPtr earlier = RecordOf(providerId, earlierModels, 1, c.earlierIds);
        const ObjectModelPtr live = RecordOf(providerId, ModelsOf(c.live), 2);
        ModelTwins twins;
        if (!c.twin.empty()) {
            twins.Of(providerId) = {&twin->staticMappedSavableDataList, &twin->runtimeMappedSavableDataList};
        }

        const ObjectModelPtr record =
            live->SnapshotSharingWith(live->transformModel, ChildSnapshots(earlier.get(), 0), earlier, true, &twins);

        const SavableDataList& list = record->runtimeMappedSavableDataList;
        EXPECT_EQ(list.IsSameList(twin->runtimeMappedSavableDataList), c.expected == "twin");
        EXPECT_EQ(list.IsSameList(earlier->runtimeMappedSavableDataList), c.expected == "earlier");
        ASSERT_EQ(list.size(), c.live.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            const auto* model = dynamic_cast<const StateModel*>(list[i].RuntimeModel.get());
            EXPECT_EQ(list[i].InitializationModel, nullptr);
            EXPECT_EQ(list[i].uniqueId, live->runtimeMappedSavableDataList[i].uniqueId);
            if (c.live[i] == 0) {
                EXPECT_EQ(model, nullptr);
                continue;
            }
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->Value, c.live[i]);
            EXPECT_NE(model, live->runtimeMappedSavableDataList[i].RuntimeModel.get());
            const char from = c.expected.size() == c.live.size() ? c.expected[i] : c.expected == "twin" ? 'T' : 'E';
            const StateModel* twinModel = i < twinModels.size() ? twinModels[i].get() : nullptr;
            const StateModel* earlierModel = i < earlierModels.size() ? earlierModels[i].get() : nullptr;
            EXPECT_EQ(model == twinModel, from == 'T' || (from == 'E' && earlierModel == twinModel));
            EXPECT_EQ(model == earlierModel, from == 'E' || (from == 'T' && earlierModel == twinModel));
        }
    }
}

}  // namespace
}  // namespace plonx
