#pragma once

#include <vector>

#include "game/objects/object_controller.h"

namespace plonx {

/// The controller of an object that is made of other objects, which stay switched off until it falls apart.
class PiecemealEnvironmentObject final : public ObjectController {
public:
    std::vector<Ref<ObjectController>> DestructibleParts;

    /// Whether a piece that is switched off has no body of its own.
    bool disableChildPhysicsController = true;

    void AddPart(ObjectController& controller) { DestructibleParts.emplace_back(controller); }

private:
    void ApplyModels() override {
        ObjectController::ApplyModels();
        for (const Ref<ObjectController>& part : DestructibleParts) {
            if (part) {
                part->ChangeSelfEnabledState(false, disableChildPhysicsController);
            }
        }
    }
};

}  // namespace plonx
