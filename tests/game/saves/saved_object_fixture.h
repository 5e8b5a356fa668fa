#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/saves/applying/savable_component_factory.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/models/savable_runtime_reference.h"

namespace plonx::probes {

class Probe;

class ProbeInitModel final : public Model<ProbeInitModel, ISavableInitializationModel> {};

class ProbeRuntimeModel final : public Model<ProbeRuntimeModel, ISavableRuntimeModel>,
                                public ISavableRuntimeReferenceHolder {
public:
    int Value = 0;
    SavableRuntimeReference<Probe> Link;

    void Members(Archive& saved) override;
    void RestoreReference(const ReferenceTargets& targets) override { Link.RestoreReference(targets); }
};

/// What the probes have been told, in order: "+label" for Initialize, ".label" for the end of initialization.
struct Calls {
    std::string Text;

    static std::string Take() { return std::exchange(PerRun<Calls>().Text, {}); }
};

/// A savable part that only notes what happens to it. It cannot be initialized with a negative value.
class Probe final : public SavablePart<ProbeInitModel, ProbeRuntimeModel> {
public:
    std::string Label;
    int Priority = 0;

    explicit Probe(std::string label = {}, int priority = 0) : Label(std::move(label)), Priority(priority) {}

    int InitializationPriority() const override { return Priority; }
    void OnInitializationEnded() override { PerRun<Calls>().Text += "." + Label; }

private:
    void ApplyModels() override;
};

class ProbeFactory final : public SavableComponentFactory<ProbeInitModel, ProbeRuntimeModel> {
public:
    ISavableComponent* Create(BaseObjectComponent& target, std::shared_ptr<ProbeInitModel> initializationModel,
                              std::shared_ptr<ProbeRuntimeModel> runtimeModel) override;
    void Destroy(BaseObjectComponent& target) override { target.Destroy(); }
};

/// Gives the node a keeper and a provider.
Node& MakeSavable(Node& node);

/// A scene with a tracker, in which small objects are made, saved and made again.
class SavedObjectTest : public testing::Test {
protected:
    using Records = std::vector<ObjectModelPtr>;

    SavedObjectTest();

    /// A tracked object with a controller and a provider on its root, not yet initialized.
    ModelProvider& Build(const NodeTemplate::Builder& addParts, const std::string& id = "thing");

    /// The root has the probes "low" and "high" (priority 10), and the child provider "Arm" the probe "arm".
    ModelProvider& BuildFigure();
    ModelProvider& SpawnFigure();

    /// New figures under new tracked ids, made from the records as a load makes them.
    std::vector<ModelProvider*> SpawnFigures(const Records& records);

    /// The records after they have been written as a data file and read again.
    static Records ThroughText(const Records& records);

    static Probe& ProbeOf(const ModelProvider& provider, std::string_view label);
    static Probe& AddProbe(Node& node, std::string label);

    Runtime Run;
    Scene* Location = nullptr;
    ObjectTracker Tracker;
    ProbeFactory Factory;
    ObjectReconstructor Reconstructor;
    ObjectInitializer Initializer;

private:
    std::shared_ptr<ObjectDataContainer> _catalogueEntry;
};

}  // namespace plonx::probes
