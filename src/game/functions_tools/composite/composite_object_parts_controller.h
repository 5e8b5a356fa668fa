#pragma once

#include <vector>

#include "game/objects/components/savable_part.h"
#include "game/objects/geometry/enum_direction.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/spawn_contracts.h"
#include "game/saves/models/savable_runtime_reference.h"

namespace plonx {

class ObjectDestructionService;

class CompositeObjectInitModel final : public Model<CompositeObjectInitModel, ISavableInitializationModel> {};

class CompositeObjectRuntimeModel final : public Model<CompositeObjectRuntimeModel, ISavableRuntimeModel>,
                                          public ISavableRuntimeReferenceHolder {
public:
    /// In the order of attachment.
    std::vector<SavableRuntimeReference<ObjectController>> Parts;

    void RestoreReference(const ReferenceTargets& targets) override;
    void Members(Archive& saved) override;
};

/// Holds the pieces by which an object has been extended. Each is an object of its own, tracked and saved as one, that
/// hangs below this part's node and shares its body. The whole object goes with its last piece.
class CompositeObjectPartsController final : public SavablePart<CompositeObjectInitModel, CompositeObjectRuntimeModel>,
                                             public ICompositeObject {
public:
    int InitializationPriority() const override { return -10; }
    void OnInitializationEnded() override;

    /// Those that still exist.
    std::vector<Ref<ObjectController>> Parts() const override;

    /// Attaches a piece one local unit from the invoker, which is this part's node or a piece's.
    void AddObject(const Node& invokerTransform, ObjectController& targetChild, EnumDirection direction);

    /// The piece at or above the node; when there is none, the object itself.
    ObjectController* GetChildPartControllerByItsChildTransform(const Node& transform);

    /// The piece before the last, or null. One that is to go at the end of the frame still counts.
    ObjectController* GetPenultimateChild() const;

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnDestroy() override;

    void Hold(ObjectController& piece);
    void OnPieceDestroyed(ObjectController& piece);
    void OnHealthEnded(const DeathData& deathData) const;

    ObjectDestructionService* _objectDestructionService = nullptr;
};

}  // namespace plonx
