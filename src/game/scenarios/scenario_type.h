#pragma once

#include <string_view>

namespace plonx {

/// The kinds of scenario level.
enum class ScenarioType { None = 0, Cow = 1, Slingshot = 2 };

/// The enumerator's name, as files and analytics events spell it.
constexpr std::string_view NameOf(ScenarioType type) {
    switch (type) {
        case ScenarioType::Cow:
            return "Cow";
        case ScenarioType::Slingshot:
            return "Slingshot";
        case ScenarioType::None:
            break;
    }
    return "None";
}

}  // namespace plonx
