#pragma once

#include <string_view>

namespace plonx {

/// The three depths of a location. Only the middle one has collisions and gravity.
enum class EnvironmentLayer { Back = 0, Middle = 1, Front = 2 };

/// The names of the sorting layers that the depths are drawn on.
class GameObjectSortingLayer {
public:
    static constexpr std::string_view Back = "Back";
    static constexpr std::string_view Middle = "Middle";
    static constexpr std::string_view Front = "Front";

    /// Throws `std::out_of_range` for a number that is no depth.
    static std::string_view GetLayer(EnvironmentLayer layer);
    /// `Back` for a name that is none of the three.
    static EnvironmentLayer Parse(std::string_view name);
};

}  // namespace plonx
