#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

class ObjectTemperatureController;

/// How something burns. No location is hotter than 100 degrees, so a fire point lies above that.
struct Fuel {
    float FirePoint;
    /// The share of it that burns in a second.
    float BurnSpeed;

    /// What is thick burns longer than the same stuff in sticks.
    constexpr Fuel Lasting(float seconds) const { return {FirePoint, 1 / seconds}; }
};

namespace fuels {

inline constexpr Fuel Paper{.FirePoint = 110, .BurnSpeed = 0.3f};
inline constexpr Fuel Leaves{.FirePoint = 120, .BurnSpeed = 0.2f};
inline constexpr Fuel Cloth{.FirePoint = 125, .BurnSpeed = 0.14f};
inline constexpr Fuel Wood{.FirePoint = 140, .BurnSpeed = 0.1f};
inline constexpr Fuel Flesh{.FirePoint = 150, .BurnSpeed = 0.12f};
inline constexpr Fuel Plastic{.FirePoint = 170, .BurnSpeed = 0.2f};
inline constexpr Fuel Food{.FirePoint = 200, .BurnSpeed = 0.15f};
/// Its fire point is out of reach.
inline constexpr Fuel None{.FirePoint = 1e9f, .BurnSpeed = 0};

}  // namespace fuels

// How the node takes heat. Choose one, after its pictures.

/// It warms up and passes heat on, and nothing shows.
ObjectTemperatureController& Conducts(const ObjectBuilder& object, const Fuel& fuel = fuels::None);
/// It glows, fully at this temperature.
void Glows(const ObjectBuilder& object, float temperature = 700);
/// It burns to the end and stays, black.
void Chars(const ObjectBuilder& object, const Fuel& fuel);
/// It dies of burning, in a cloud of ash. It needs health.
void Burns(const ObjectBuilder& object, const Fuel& fuel);

/// Heats whatever is in a zone, which is given in fractions of the picture and may reach beyond it.
void Heats(const ObjectBuilder& object, const Rect& zone, float temperature, float degreesPerSecond);

}  // namespace plonx
