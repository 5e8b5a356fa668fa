/*
 * Keeps the ticket balance in memory: it is read from the enciphered preferences once, at
 * construction, and each later change goes through one method that limits the sum, stores it and
 * then tells the subscribers.
 */
#include "game/ads/tickets/skip_it_provider.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "game/common/utilities/secure_player_prefs.h"

namespace plonx {
namespace {

// A key that was never written falls back to "0" and passes through the same parsing as a stored
// number.
int ReadBalance() {
    std::string text;
    try {
        text = SecurePlayerPrefs::GetString(SkipItProvider::SkipItKey, "0");
    } catch (const std::exception& error) {
        Log::Warning("The preference '{}' does not decipher, so the player holds no tickets: {}",
                     SkipItProvider::SkipItKey, error.what());
        return 0;
    }
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, count);
    // Parsing stops at the first character that is no digit, so both checks are needed: "12a"
    // yields 12 without a fault but stops short of the end, and an empty text is a fault.
    if (fault != std::errc() || stop != end) {
        Log::Warning("The preference '{}' is not a number of tickets, so the player holds none",
                     SkipItProvider::SkipItKey);
        return 0;
    }
    return count;
}

}  // namespace

SkipItProvider::SkipItProvider() : _skipCount(ReadBalance()) {}

void SkipItProvider::AddSkipIt(int count) {
    // The sum stays a 32-bit balance, so a huge stored one stops at the end of the range instead of wrapping.
    _skipCount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_skipCount} + count, INT32_MIN, INT32_MAX));
    // Stored before the event is raised, so a subscriber that reads the balance or the preference
    // already finds the new value.
    SecurePlayerPrefs::SetString(SkipItKey, std::to_string(_skipCount));
    CountUpdated.Fire(_skipCount);
}

}  // namespace plonx
