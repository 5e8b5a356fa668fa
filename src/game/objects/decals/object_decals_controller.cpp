/*
 * Keeps two things in step: the saved list of decal records and a map from each record's key to
 * its live decal. `AddDecal` goes from decal to record, for one that is already in place.
 * `ApplyModels` goes the other way, building what the list has and the map lacks, then destroying
 * what the list no longer names. Both rest on keys that are unique within the map.
 */
#include "game/objects/decals/object_decals_controller.h"

#include <unordered_set>

#include "engine/injection/container.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/decals/decal.h"
#include "game/objects/decals/decals_service.h"

namespace plonx {

const SavedType<DecalsInitializationModel> DecalsInitializationType("DecalsInitializationModel");
const SavedType<DecalsRuntimeModel> DecalsRuntimeType("DecalsRuntimeModel");

void DecalsRuntimeModel::Members(Archive& saved) {
    saved("DecalsData", DecalsData);
}

void DecalsRuntimeModel::AfterRead() {
    // The loops over the records dereference each one unchecked, so nulls must go here.
    std::erase(DecalsData, nullptr);
}

void ObjectDecalsController::AddDecal(Decal& decal) {
    DecalsRuntimeModel& state = EditState();
    const Node& node = decal.GetNode();
    auto data = std::make_shared<DecalData>();
    data->Id = decal.Id;
    data->HashCode = UnusedKeyFor(decal);
    data->LocalPos = Vec3(node.LocalPosition(), node.LocalZ());
    // Wrapped into one turn: -90 is recorded as 270.
    data->LocalRot = {0, 0, Repeat(node.LocalRotation(), 360)};
    data->LocalScale = node.LocalScale();
    _createdDecals[data->HashCode] = decal;
    state.DecalsData.push_back(std::move(data));
}

void ObjectDecalsController::Construct(Container& container) {
    container.Fill(_decalsService);
}

void ObjectDecalsController::ApplyModels() {
    for (const auto& data : RuntimeModel()->DecalsData) {
        // The lookup itself adds an empty entry for a new key. If `Restore` then finds no prefab,
        // the entry stays empty but still holds the key, so `UnusedKeyFor` will not give it to
        // another decal.
        if (!_createdDecals[data->HashCode]) {
            Restore(*data);
        }
    }
    DestroyUnlisted();
    if (const auto* sprite = GetNode().GetComponent<SpriteRenderer>()) {
        _decalsService->TryToSpawnSpriteMask(GetNode(), *sprite);
    }
}

// A decal that this version does not know is not shown, but stays in the record.
void ObjectDecalsController::Restore(const DecalData& data) {
    const TemplatePtr prefab = _decalsService->GetDecalPrefab(data.Id);
    if (!prefab) {
        return;
    }
    Node& node = Instantiate(prefab, GetNode());
    node.SetLocalPosition(data.LocalPos.GetVector2());
    node.SetLocalZ(data.LocalPos.z);
    node.SetLocalScale(data.LocalScale.GetVector3());
    node.SetLocalRotation(data.LocalRot.z);

    auto& decal = node.RequireComponent<Decal>();
    if (const Renderer* below = _overrideRenderer ? _overrideRenderer.Get() : GetNode().GetComponent<Renderer>()) {
        decal.UpdateSortingLayer(*below);
    }
    _createdDecals[data.HashCode] = decal;
}

void ObjectDecalsController::DestroyUnlisted() {
    std::unordered_set<int> listed;
    for (const auto& data : RuntimeModel()->DecalsData) {
        listed.insert(data->HashCode);
    }
    // With 5 and 6 in the map and only 5 listed, 6 loses both its node and its entry. An entry
    // without a decal is just erased.
    std::erase_if(_createdDecals, [&](const auto& entry) {
        const auto& [key, decal] = entry;
        const bool isDropped = !listed.contains(key);
        if (isDropped && decal) {
            decal->GetNode().Destroy();
        }
        return isDropped;
    });
}

// Loaded decals keep the keys of an earlier run, whose instances were numbered alike.
int ObjectDecalsController::UnusedKeyFor(const Decal& decal) const {
    int key = decal.InstanceId();
    // If the instance is 12 while 12 and 13 are taken, the key is 14.
    while (_createdDecals.contains(key)) {
        ++key;
    }
    return key;
}

}  // namespace plonx
