#pragma once

#include <string_view>

namespace plonx {

/// The ids of the daily rewards that the game asks about.
namespace DailyRewardConstants {
inline constexpr std::string_view UfoLaserId = "ufoLaser";
inline constexpr std::string_view UfoMagneticId = "ufoMagnetic";
}  // namespace DailyRewardConstants

/// What the daily-reward calendar has unlocked on this profile.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    /// Whether the item behind this function id has been unlocked. A fresh profile has unlocked none.
    virtual bool IsItemUnlocked(std::string_view functionId) const = 0;
};

}  // namespace plonx
