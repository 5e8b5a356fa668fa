/*
 * Reads and writes dates of fixed field width in local time. Parsing takes one field after another
 * from the front of a shrinking view and checks the ranges only at the end. Formatting converts
 * the moment to local time first and pads each field with zeros.
 */
#include "game/common/utilities/invariant_date.h"

#include <chrono>

#include <fmt/format.h>

namespace plonx {
namespace {

/// Reads the digits of one field and the separator after it, if the field ends there.
bool TakeNumber(std::string_view& text, std::size_t digits, int& number, char separator) {
    // The loop below indexes `digits` characters without looking at the length again.
    if (text.size() < digits) {
        return false;
    }
    number = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        number = number * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    // A separator of 0 marks the last field. Whatever follows it stays in the view, for `Parse` to
    // reject.
    if (separator == 0) {
        return true;
    }
    if (text.empty() || text[0] != separator) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::optional<engine::DateTime> Parse(std::string_view text, bool withTime) {
    engine::CalendarTime time;
    // The chain stops at the first field that fails, so `fits` has to be part of the check below
    // before the numbers mean anything.
    bool fits = TakeNumber(text, 2, time.Month, '/') && TakeNumber(text, 2, time.Day, '/') &&
                TakeNumber(text, 4, time.Year, withTime ? ' ' : 0);
    if (withTime) {
        fits = fits && TakeNumber(text, 2, time.Hour, ':') && TakeNumber(text, 2, time.Minute, ':') &&
               TakeNumber(text, 2, time.Second, 0);
    }
    // `ok` knows the month lengths and leap years: 02/29/2024 passes, 02/29/2023 does not.
    const std::chrono::year_month_day day{std::chrono::year(time.Year) / time.Month / time.Day};
    // Text left in the view means that the input was longer than the form. The year has its own
    // test because the chrono calendar accepts year 0.
    if (!fits || !text.empty() || time.Year < 1 || !day.ok() || time.Hour > 23 || time.Minute > 59 ||
        time.Second > 59) {
        return std::nullopt;
    }
    return engine::DateTime(time, engine::DateTimeKind::Local);
}

}  // namespace

std::optional<engine::DateTime> InvariantDate::ParseDateTime(std::string_view text) {
    return Parse(text, true);
}

std::optional<engine::DateTime> InvariantDate::ParseDate(std::string_view text) {
    return Parse(text, false);
}

std::string InvariantDate::FormatDateTime(const engine::DateTime& moment) {
    const engine::CalendarTime time = moment.ToLocal().Calendar();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month, time.Day, time.Year, time.Hour, time.Minute,
                       time.Second);
}

std::string InvariantDate::FormatDate(const engine::DateTime& moment) {
    const engine::CalendarTime time = moment.ToLocal().Calendar();
    return fmt::format("{:02}/{:02}/{:04}", time.Month, time.Day, time.Year);
}

}  // namespace plonx
