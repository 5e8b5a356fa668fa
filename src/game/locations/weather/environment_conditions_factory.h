#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

struct RainData;
struct SnowData;
struct WindData;

/// The template of one kind of weather, and its range.
template <class Tuning>
struct WeatherDTO {
    TemplatePtr Prefab;
    std::shared_ptr<const Tuning> Data;
};

/// Their templates have an `AreaEffector`, a `RainVFX` and a `SnowVFX` on the root.
using WindDTO = WeatherDTO<WindData>;
using RainDTO = WeatherDTO<RainData>;
using SnowDTO = WeatherDTO<SnowData>;

struct EnvironmentConditionsDTO {
    /// The parent of the weather's nodes.
    Ref<Node> Container;
    WindDTO Wind;
    RainDTO Rain;
    SnowDTO Snow;
};

/// Makes a scene's `Wind`, `Rain` and `Snow`, switched off, and binds them. The wind must come first.
class EnvironmentConditionsFactory {
public:
    EnvironmentConditionsFactory(EnvironmentConditionsDTO conditions, Container& container);

    void BindWind();
    void BindRain();
    void BindSnow();

private:
    Node& Place(const TemplatePtr& prefab);

    EnvironmentConditionsDTO _conditions;
    Container& _container;
};

}  // namespace plonx
