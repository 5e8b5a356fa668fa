#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/date_time.h"

namespace plonx {

/// Dates that the game writes and authors in one fixed form, whatever the player's locale: "MM/dd/yyyy HH:mm:ss" on
/// the 24-hour clock, or "MM/dd/yyyy" alone. Both are read as local wall-clock time.
struct InvariantDate {
    /// Empty for a text that is not such a date, or names a day that the calendar lacks.
    static std::optional<engine::DateTime> ParseDateTime(std::string_view text);
    static std::optional<engine::DateTime> ParseDate(std::string_view text);

    /// The moment as the local clock shows it.
    static std::string FormatDateTime(const engine::DateTime& moment);
    static std::string FormatDate(const engine::DateTime& moment);
};

}  // namespace plonx
