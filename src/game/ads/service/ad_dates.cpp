/*
 * Writes moments as fixed-width local text and reads that text back. Parsing moves one cursor
 * along the text: each number or separator that matches pushes it forward, and the first mismatch
 * ends the parse with nothing. The numbers are held against the calendar only once the whole text
 * has been used up, so trailing characters are refused as well.
 */
#include "game/ads/service/ad_dates.h"

#include <charconv>

namespace plonx {
namespace {

/// Reads exactly `digits` digits at `at`, and moves past them.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t digits) {
    // Checked up front, so the loop below can index without looking at the end again.
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t index = at; index < at + digits; ++index) {
        if (text[index] < '0' || text[index] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[index] - '0');
    }
    // The cursor moves only on success; a failed read leaves it where it was.
    at += digits;
    return value;
}

bool ReadSeparator(std::string_view text, std::size_t& at, char separator) {
    if (at >= text.size() || text[at] != separator) {
        return false;
    }
    ++at;
    return true;
}

bool IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not: it divides by 100 but not by 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be known to lie in 1 to 12, since it indexes the table directly.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

}  // namespace

std::string AdDates::FormatDateTime(const engine::DateTime& moment) {
    return moment.ToLocal().Format("%m/%d/%Y %H:%M:%S");
}

// Names a whole day, for comparing as text. ParseDateTime does not accept it, because it expects a
// space and a time after the year.
std::string AdDates::FormatDate(const engine::DateTime& moment) {
    return moment.ToLocal().Format("%m/%d/%Y");
}

std::optional<engine::DateTime> AdDates::ParseDateTime(std::string_view text) {
    std::size_t at = 0;
    const auto month = ReadNumber(text, at, 2);
    if (!month || !ReadSeparator(text, at, '/')) {
        return std::nullopt;
    }
    const auto day = ReadNumber(text, at, 2);
    if (!day || !ReadSeparator(text, at, '/')) {
        return std::nullopt;
    }
    const auto year = ReadNumber(text, at, 4);
    if (!year || !ReadSeparator(text, at, ' ')) {
        return std::nullopt;
    }
    const auto hour = ReadNumber(text, at, 2);
    if (!hour || !ReadSeparator(text, at, ':')) {
        return std::nullopt;
    }
    const auto minute = ReadNumber(text, at, 2);
    if (!minute || !ReadSeparator(text, at, ':')) {
        return std::nullopt;
    }
    const auto second = ReadNumber(text, at, 2);
    if (!second || at != text.size()) {
        return std::nullopt;
    }
    // The order matters: the month is proved to be 1 to 12 before DaysIn uses it as an index.
    // 02/29/2023 passes the digit checks and is refused here, as DaysIn gives 28.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return engine::DateTime({*year, *month, *day, *hour, *minute, *second}, engine::DateTimeKind::Local);
}

}  // namespace plonx
