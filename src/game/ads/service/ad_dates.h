#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/date_time.h"

namespace plonx {

/// The one form in which the advertisement code writes and reads local dates: "MM/dd/yyyy HH:mm:ss", or
/// "MM/dd/yyyy" for a day alone, whatever the device's locale.
struct AdDates {
    static std::string FormatDateTime(const engine::DateTime& moment);
    static std::string FormatDate(const engine::DateTime& moment);
    /// A local moment, or nothing for a text that is not of the form or names no real date.
    static std::optional<engine::DateTime> ParseDateTime(std::string_view text);
};

}  // namespace plonx
