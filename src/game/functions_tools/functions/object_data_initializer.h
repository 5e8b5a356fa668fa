#pragma once

#include <memory>

#include "game/objects/components/base_object_component.h"

namespace plonx {

class ObjectDataContainer;

/// Fills the menus of a character when it starts, which the spawner does for every other object.
class ObjectDataInitializer final : public BaseObjectComponent {
public:
    std::shared_ptr<ObjectDataContainer> objectData;

private:
    void Start() override;
};

}  // namespace plonx
