#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

struct ScenarioData;

/// How the console shows an option and what pressing it does.
enum class DebugOptionKind { Switch, Integer, Number, Choice, Button, Text };

/// One line of the debug console. Values pass as numbers: a switch is 0 or 1, a choice its index.
struct DebugConsoleOption {
    std::string Category;
    std::string Name;
    DebugOptionKind Kind = DebugOptionKind::Button;
    float Min = 0;
    float Max = 0;
    float Step = 1;
    /// The names of a choice's values, in order.
    std::vector<std::string> Choices;
    std::function<float()> Get;
    std::function<void(float)> Set;
    std::function<void()> Press;
    /// What a read-only text shows.
    std::function<std::string()> Text;

    /// The value as the console prints it.
    std::string ValueText() const;
    /// Sets the value clamped into the range; a choice wraps around.
    void Change(float value) const;
};

/// Every option of the console, grouped by category in the order in which they are shown.
const std::vector<DebugConsoleOption>& DebugConsoleOptions();
const DebugConsoleOption* FindDebugConsoleOption(std::string_view name);

/// The level at a 1-based number, or none, logged, when the number is outside the list.
std::optional<ScenarioData> PickScenarioLevel(const std::vector<ScenarioData>& levels, int number);

/// Collects rewards until all are collected, or until collecting one more changes nothing.
Task<> UnlockAllRewards(Owner, std::function<bool()> collectedAll, std::function<int()> collectedCount,
                        std::function<Task<>()> unlockNext);

}  // namespace plonx
