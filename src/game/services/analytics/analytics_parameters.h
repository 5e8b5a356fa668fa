#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plonx {

/// The names and values that go with an analytics event, in the order in which they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace plonx
