/*
 * Builds small savable objects for tests and takes them through saving and loading. Build makes a
 * template, instantiates it in Location and registers it with Tracker, leaving initialization to
 * its caller. SpawnFigure then applies models without a record, while SpawnFigures works from
 * records. The probes note each model applied to them in the run's Calls text, which SpawnFigure
 * empties.
 */
#include "game/saves/saved_object_fixture.h"

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"
#include "game/saves/models/reference_targets.h"
#include "game/saves/models/stable_ids.h"

namespace plonx::probes {

// Both names begin with "Test", so NamesOfTheGame in saved_types_test.cpp drops them and they need
// no place in its table of format names.
const SavedType<ProbeInitModel> ProbeInitModelType("Tests.ProbeInitModel");
const SavedType<ProbeRuntimeModel> ProbeRuntimeModelType("Tests.ProbeRuntimeModel");

void ProbeRuntimeModel::Members(Archive& saved) {
    saved("Value", Value);
    saved("Link", Link);
}

void Probe::ApplyModels() {
    // The check comes before the note, so a refused probe leaves no "+label" in Calls. Zero, the
    // default, passes.
    if (RuntimeModel()->Value < 0) {
        throw std::invalid_argument("A probe was given a negative value");
    }
    PerRun<Calls>().Text += "+" + Label;
}

ISavableComponent* ProbeFactory::Create(BaseObjectComponent& target,
                                        std::shared_ptr<ProbeInitModel> initializationModel,
                                        std::shared_ptr<ProbeRuntimeModel> runtimeModel) {
    // The fixed label lets ProbeOf tell a probe made here from those of BuildFigure.
    auto& probe = target.GetNode().AddComponent<Probe>("rebuilt");
    probe.Initialize(std::move(initializationModel), std::move(runtimeModel));
    return &probe;
}

Node& MakeSavable(Node& node) {
    node.AddComponent<BaseComponentsKeeper>();
    node.AddComponent<ModelProvider>();
    return node;
}

SavedObjectTest::SavedObjectTest() {
    Location = &Scenes::Create("Location", [this](Scene& scene) { scene.Services().BindInstance(Tracker); });
    Reconstructor.SavableComponentFactories = {&Factory};

    const auto identity = std::make_shared<ObjectData>();
    identity->ObjectType = ObjectType::Environment;
    identity->Id = "thing";
    _catalogueEntry = std::make_shared<ObjectDataContainer>(identity);
}

ModelProvider& SavedObjectTest::Build(const NodeTemplate::Builder& addParts, const std::string& id) {
    const TemplatePtr objectTemplate = MakeTemplate(id, [&](Node& root) {
        MakeSavable(root).AddComponent<ObjectController>().defaultModelProvider = _catalogueEntry;
        addParts(root);
        ValidateObject(root);
        // Ids are assigned last, once addParts has put in its components and child nodes, so that
        // the whole tree is there.
        AssignStableIds(root, id);
    });
    Node& root = Instantiate(objectTemplate, *Location);
    Tracker.RegisterObject(ObjectType::Environment, root);
    return root.RequireComponent<ModelProvider>();
}

ModelProvider& SavedObjectTest::BuildFigure() {
    return Build([](Node& root) {
        root.AddComponent<Probe>("low");
        root.AddComponent<Probe>("high", 10);
        MakeSavable(root.AddChild("Arm", {1, 0})).AddComponent<Probe>("arm");
    });
}

ModelProvider& SavedObjectTest::SpawnFigure() {
    ModelProvider& figure = BuildFigure();
    Initializer.ApplyModels(true, {{figure, nullptr}});
    // Drops the notes of this first initialization, so that a test reads only what happens
    // afterwards.
    Calls::Take();
    return figure;
}

// The work is split into passes because a Link may lead to a figure made from a later record: with
// two records, the first can point into the second, whose figure exists only once the first loop
// has ended. Models are applied after the links are restored. No record may be null, since
// RestoreReferences is called on each.
std::vector<ModelProvider*> SavedObjectTest::SpawnFigures(const Records& records) {
    std::vector<ModelProvider*> figures;
    std::vector<ProviderModelPair> pairs;
    SpawnedObjects spawned;
    for (const ObjectModelPtr& record : records) {
        ModelProvider& figure = *figures.emplace_back(&BuildFigure());
        Reconstructor.ReconstructRuntimeComponents(figure, record.get());
        pairs.push_back({figure, record});
        spawned.emplace_back(figure.objectController, record);
    }
    const ReferenceTargets targets(spawned, Tracker);
    for (const ObjectModelPtr& record : records) {
        record->RestoreReferences(targets);
    }
    Initializer.ApplyModels(true, pairs);
    return figures;
}

SavedObjectTest::Records SavedObjectTest::ThroughText(const Records& records) {
    std::shared_ptr<SaveData> data = SaveData(records).Clone();
    const std::string text = ToJson(data, JsonConstants::DefaultSettings);
    return FromJson<SaveData>(text, JsonConstants::DefaultSettings).ObjectModels;
}

// The first match wins, and a missing label throws, so callers need no null check.
Probe& SavedObjectTest::ProbeOf(const ModelProvider& provider, std::string_view label) {
    for (Probe* probe : provider.GetNode().GetComponentsInChildren<Probe>()) {
        if (probe->Label == label) {
            return *probe;
        }
    }
    throw std::out_of_range(fmt::format("There is no probe \"{}\"", label));
}

Probe& SavedObjectTest::AddProbe(Node& node, std::string label) {
    auto& probe = node.AddComponent<Probe>(std::move(label));
    probe.Initialize(nullptr, nullptr);
    return probe;
}

}  // namespace plonx::probes
