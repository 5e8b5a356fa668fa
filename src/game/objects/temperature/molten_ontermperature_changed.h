#pragma once

#include "engine/core/color.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class ObjectTemperatureController;
class OverrideObjectColorService;

/// Tints its object as the temperature part of its keeper heats up.
class MoltenOntermperatureChanged final : public BaseObjectComponent {
public:
    Color _moltenColor;
    /// Where the tint is complete. It begins at 0 degrees.
    float _moltenTemperature = 100;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;

    void Tint(ObjectTemperatureController& part, float temperature);

    OverrideObjectColorService* _overrideObjectColorService = nullptr;
};

}  // namespace plonx
