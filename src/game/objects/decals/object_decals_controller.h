#pragma once

#include <map>
#include <vector>

#include "game/objects/components/savable_part.h"
#include "game/saves/format/decal_data.h"

namespace engine {
class Renderer;
}

namespace plonx {

class Decal;
class DecalsService;

class DecalsInitializationModel final : public Model<DecalsInitializationModel, ISavableInitializationModel> {};

class DecalsRuntimeModel final : public Model<DecalsRuntimeModel, ISavableRuntimeModel> {
public:
    /// Oldest first, without nulls. Clones share the records, which never change.
    std::vector<std::shared_ptr<DecalData>> DecalsData;

    bool operator==(const DecalsRuntimeModel&) const = default;
    void Members(Archive& saved) override;
    void AfterRead() override;
};

/// Records the decals under its node, so that they come back with a load or a rewind. It needs no keeper.
class ObjectDecalsController final : public SavablePart<DecalsInitializationModel, DecalsRuntimeModel> {
public:
    /// What the decals are drawn just above. Empty for the node's own renderer.
    Ref<Renderer> _overrideRenderer;

    /// Records a decal that has just been placed under the node.
    void AddDecal(Decal& decal);

private:
    void Construct(Container& container) override;
    void ApplyModels() override;

    void Restore(const DecalData& data);
    void DestroyUnlisted();
    int UnusedKeyFor(const Decal& decal) const;

    DecalsService* _decalsService = nullptr;
    std::map<int, Ref<Decal>> _createdDecals;
};

}  // namespace plonx
