#pragma once

#include "game/common/prelude.h"

namespace plonx {

class ObjectController;
class ObjectDestructionService;

/// What collected an object. Several of them make a mask.
enum class BonusCollectionType { None = 0, UfoMagneticRay = 1, FinishLine = 2, BasketballHoop = 4 };

constexpr BonusCollectionType operator|(BonusCollectionType a, BonusCollectionType b) {
    return static_cast<BonusCollectionType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the mask holds every bit of the type.
constexpr bool Covers(BonusCollectionType mask, BonusCollectionType type) {
    return (mask | type) == mask;
}

/// The one place where a scene hears that an object was collected: by the saucer's magnetic ray, a finish line or a
/// hoop. Bound in every location scene; in a sandbox nobody listens, so a report there only destroys when asked.
class BonusObjectCollectionService {
public:
    explicit BonusObjectCollectionService(ObjectDestructionService& objectDestructionService);

    /// The collected object and what collected it. Handlers run before the object is destroyed, so they can read it.
    Event<ObjectController&, BonusCollectionType> OnObjectCollected;

    /// Announces the collection, then destroys the object when `destroy` is set.
    void CollectObject(ObjectController& objectController, BonusCollectionType bonusCollectionType, bool destroy);

private:
    ObjectDestructionService& _objectDestructionService;
};

}  // namespace plonx
