#pragma once

#include "game/saves/models/model.h"

namespace plonx {

/// The temperature towards which the root of an object evens out its parts.
enum class Spreading { Max = 0, Average = 1 };

/// How an object takes heat.
class TemperatureInitializationModel final : public Model<TemperatureInitializationModel, ISavableInitializationModel> {
public:
    /// The share of it that burns in a second.
    float BurnSpeed = 0.1f;
    Spreading ChildTemperatureSpreading = Spreading::Average;
    /// The default lies below a mild day's temperature: author a higher one.
    float TemperatureToFire = 10;
    float BurningPercentToDestroy = 0.9f;
    bool IsDestroyOnBurningPercent = false;

    bool operator==(const TemperatureInitializationModel&) const = default;
    void Members(Archive& saved) override;
};

class TemperatureRuntimeModel final : public Model<TemperatureRuntimeModel, ISavableRuntimeModel> {
public:
    /// How much of it has burnt, from 0 to 1.
    float currentBurningPercent = 0;
    float currentTemperature = 0;
    bool isFireResistance = false;

    bool operator==(const TemperatureRuntimeModel&) const = default;
    void Members(Archive& saved) override;
    void AfterRead() override;
};

/// The asset that holds a temperature part's default.
struct TemperatureInitializationModelContainer {
    std::shared_ptr<TemperatureInitializationModel> Model = std::make_shared<TemperatureInitializationModel>();
};

}  // namespace plonx
