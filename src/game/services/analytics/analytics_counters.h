#pragma once

#include <optional>
#include <string>

namespace plonx {

/// Adds one to a preference counter, which starts at 0, and returns the new count.
int IncrementCounter(const std::string& key);

/// Counts one more advertisement under this preference key. Gives the event to send when the number of those before
/// it is a milestone.
std::optional<std::string> CountVideo(const std::string& key);

}  // namespace plonx
