/*
 * Keeps a moment as ticks of universal time and applies the device's offset only where a local
 * clock is read or shown. A local reading loses its offset in the constructor, and Ticks adds it
 * back for Calendar, Format and ToIsoText. Values made from ticks pass through At, which holds
 * them within the calendar, so later arithmetic can rely on that range.
 */
#include "engine/storage/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using detail::UnixEpochTicks;

constexpr std::int64_t TicksPerMinute = DateTime::TicksPerSecond * 60;
// The years 1 to 9999 have 3,652,059 days, so this is the last tick of 31 December 9999.
constexpr std::int64_t LastTick = 3'652'059 * DateTime::TicksPerDay - 1;
constexpr int TmFirstYear = 1900;

std::time_t ToUnixSeconds(std::int64_t ticks) {
    // Both sides are divided before the subtraction, so moments before 1970 round down too. Half a
    // second before 1970 gives -1; subtracting first would give 0.
    return ticks / DateTime::TicksPerSecond - UnixEpochTicks / DateTime::TicksPerSecond;
}

// Splits the ticks as they stand. The caller passes a clock reading that already contains its
// offset, so local time must not be applied here again.
std::tm ToTm(std::int64_t ticks) {
    const std::time_t seconds = ToUnixSeconds(ticks);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

/// How far the local clock is ahead at that instant. Whole minutes, since the text form has no seconds for it.
std::int64_t LocalOffset(std::int64_t instant) {
    const std::time_t seconds = ToUnixSeconds(instant);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts.tm_gmtoff / 60 * TicksPerMinute;
}

std::chrono::year_month_day DateOf(const CalendarTime& time) {
    return std::chrono::year(time.Year) / time.Month / time.Day;
}

std::int64_t ToTicks(const CalendarTime& time) {
    // Days count from 1970 and are negative before it. A day past the end of its month runs on
    // into the next: 30 February 2023 counts as 2 March.
    const std::int64_t days = std::chrono::sys_days(DateOf(time)).time_since_epoch().count();
    const std::int64_t seconds = (std::int64_t{time.Hour} * 60 + time.Minute) * 60 + time.Second;
    return UnixEpochTicks + days * DateTime::TicksPerDay + seconds * DateTime::TicksPerSecond;
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether the text starts like the pattern, in which '0' stands for any digit.
bool StartsLike(std::string_view text, std::string_view pattern) {
    const auto fits = [](char actual, char wanted) { return wanted == '0' ? IsDigit(actual) : actual == wanted; };
    // A text shorter than the pattern does not fit, because the lengths differ.
    return std::ranges::equal(text.substr(0, pattern.size()), pattern, fits);
}

// The caller must have checked with StartsLike that digits stand here, since std::stoi throws
// without them.
int NumberAt(std::string_view text, std::size_t start, std::size_t length = 2) {
    return std::stoi(std::string(text.substr(start, length)));
}

/// Takes a point and its digits off the front of the text, if it has them, and gives them in ticks.
std::int64_t TakeFraction(std::string_view& text) {
    // A point without a digit stays in the text, and FromIsoText then refuses the rest.
    if (!StartsLike(text, ".0")) {
        return 0;
    }
    std::int64_t ticks = 0;
    std::int64_t unit = DateTime::TicksPerSecond;
    for (text.remove_prefix(1); !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) {
        // For ".25" the digits give 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth
        // digit on the unit is 0, so further digits are taken off but add nothing.
        unit /= 10;
        ticks += (text[0] - '0') * unit;
    }
    return ticks;
}

}  // namespace

// For a local kind, _instant first holds the raw reading. Say the offset goes from +1 to +2 hours
// at 01:00 universal time, and the clock reads 01:30. Looked up as universal time, that gives +2
// and an estimate of 23:30 the day before; there the offset is +1, so the instant becomes 00:30.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : DateTime(At(ticks, kind)) {
    if (kind == DateTimeKind::Local) {
        // The offset belongs to the instant, which is not known yet: the first estimate finds the right side of a
        // change of the clocks.
        *this = AddTicks(-LocalOffset(_instant - LocalOffset(_instant)));
    }
}

DateTime::DateTime(const CalendarTime& time, DateTimeKind kind) : DateTime(ToTicks(time), kind) {}

// Takes an instant and not a clock reading, so it applies no offset, whereas the public
// constructors do for a local kind.
DateTime DateTime::At(std::int64_t instant, DateTimeKind kind) {
    DateTime result;
    result._instant = std::clamp<std::int64_t>(instant, 0, LastTick);
    result._kind = kind;
    return result;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return At(Time::UtcTicks(), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
    constexpr std::string_view DateAndTime = "0000-00-00T00:00:00";
    if (!StartsLike(text, DateAndTime)) {
        return std::nullopt;
    }
    const CalendarTime time{NumberAt(text, 0, 4), NumberAt(text, 5),  NumberAt(text, 8),
                            NumberAt(text, 11),   NumberAt(text, 14), NumberAt(text, 17)};
    // The library accepts a year 0, which lies outside this calendar. ok() refuses days such as 31
    // April, and a leap second is refused as well.
    if (time.Year == 0 || !DateOf(time).ok() || time.Hour > 23 || time.Minute > 59 || time.Second > 59) {
        return std::nullopt;
    }
    text.remove_prefix(DateAndTime.size());
    const std::int64_t ticks = ToTicks(time) + TakeFraction(text);

    if (text.empty() || text == "Z") {
        return At(ticks, text.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);
    }
    if (text.size() != 6 || !(StartsLike(text, "+00:00") || StartsLike(text, "-00:00"))) {
        return std::nullopt;
    }
    // The offset is how far the clock in the text is ahead, so it is taken away: 12:00 with +02:00
    // is the instant 10:00. At is used because the result is universal time already.
    const std::int64_t offset = (NumberAt(text, 1) * 60 + NumberAt(text, 4)) * TicksPerMinute;
    return At(text[0] == '+' ? ticks - offset : ticks + offset, DateTimeKind::Local);
}

std::int64_t DateTime::Ticks() const {
    return _kind == DateTimeKind::Local ? AddTicks(LocalOffset(_instant))._instant : _instant;
}

CalendarTime DateTime::Calendar() const {
    const std::tm parts = ToTm(Ticks());
    // tm counts years from 1900 and months from 0.
    return {parts.tm_year + TmFirstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // No instant is further than the whole calendar from another, so the sum cannot overflow.
    return At(_instant + std::clamp<std::int64_t>(ticks, -LastTick, LastTick), _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(seconds)) {
        return *this;
    }
    // Clamping while still in floating point makes infinity and huge shifts fit into 64 bits
    // before they are rounded.
    const double ticks =
        std::clamp(seconds * TicksPerSecond, -static_cast<double>(LastTick), static_cast<double>(LastTick));
    return AddTicks(std::llround(ticks));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(_instant - earlier._instant) / TicksPerSecond;
}

std::string DateTime::ToIsoText() const {
    // strftime need not pad the year, and FromIsoText expects four digits, so the year 31 is
    // written here as 0031.
    std::string text = fmt::format("{:04}{}", Calendar().Year, Format("-%m-%dT%H:%M:%S"));
    // An offset is whole minutes, so the instant has the same fraction as the local reading.
    // 2,500,000 ticks become ".2500000" and then ".25".
    if (const std::int64_t fraction = _instant % TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Local) {
        const std::int64_t minutes = LocalOffset(_instant) / TicksPerMinute;
        // The sign is written once and the parts from the absolute value: -90 minutes give
        // "-01:30".
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return _kind == DateTimeKind::Utc ? text + 'Z' : text;
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm parts = ToTm(Ticks());
    std::array<char, 128> text{};
    // strftime returns 0 when the result does not fit the buffer, so the text is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

std::string DateTime::ToShortDateText() const {
    // Only this call uses the user's locale: the process keeps the plain one, in which numbers are parsed.
    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (locale == nullptr) {
        return Format("%x");
    }
    // uselocale changes the calling thread only. The previous locale is put back before this one
    // is freed, since a locale in use must not be freed.
    const locale_t previous = uselocale(locale);
    std::string text = Format("%x");
    uselocale(previous);
    freelocale(locale);
    return text;
}

}  // namespace engine
