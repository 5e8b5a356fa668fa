#pragma once

/// The tags of a location's own colliders. A finger on one of them is on empty space.
namespace plonx::tags {

inline constexpr const char* Map = "Map";
inline constexpr const char* EnvironmentLiquid = "EnvironmentLiquid";
inline constexpr const char* WaterSpring = "WaterSpring";
inline constexpr const char* Wind = "Wind";

}  // namespace plonx::tags
