/*
 * Records which daily rewards have been collected and works out when the next one is due. The
 * constructor loads the register from its JSON file, and the questions compare that register with
 * the holder's list of rewards. UnlockNext appends the entry whose id follows the last collected
 * one, stamps the day and queues the file for writing. Times are wall-clock values without a zone,
 * stored as whole seconds.
 */
#include "game/ads/daily/daily_reward_service.h"

#include <algorithm>
#include <chrono>

#include "engine/core/text.h"
#include "engine/injection/container.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/common/utilities/format_extensions.h"
#include "game/objects/catalogue/object_data.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

/// What a wall clock shows at 1970-01-01 00:00, in ticks since the start of the year 1.
constexpr std::int64_t EpochTicks = 621'355'968'000'000'000;
/// The last tick of the year 9999.
constexpr std::int64_t LastTick = 3'155'378'975'999'999'999;
// Stands both for a wait that is over and for a register that has no collection yet.
constexpr std::string_view NoTimeLeft = "00:00:00";

/// Seconds from 1970-01-01 00:00 to what the clock shows, with no time zone in between.
std::int64_t WallSeconds(const DateTime& time) {
    // Whole seconds only: 1970-01-02 00:01 gives 86,400 + 60 = 86,460.
    return (time.Ticks() - EpochTicks) / DateTime::TicksPerSecond;
}

/// The wall-clock moment `seconds` after 1970-01-01 00:00, held at the ends of the calendar.
DateTime FromWallSeconds(std::int64_t seconds) {
    constexpr std::int64_t fewest = -EpochTicks / DateTime::TicksPerSecond;
    constexpr std::int64_t most = (LastTick - EpochTicks) / DateTime::TicksPerSecond;
    // The seconds may come straight from a file, so they are clamped before the multiplication,
    // which could otherwise overflow. The lower bound, -62,135,596,800, lands exactly on tick 0.
    return DateTime(EpochTicks + std::clamp(seconds, fewest, most) * DateTime::TicksPerSecond, DateTimeKind::Local);
}

const Json* FindIgnoringCase(const Json& object, std::string_view key) {
    if (!object.IsObject()) {
        return nullptr;
    }
    // The first member that matches wins when several differ only in case.
    for (const Json::Member& member : object.AsObject()) {
        if (EqualsIgnoringCase(member.Key, key)) {
            return &member.Value;
        }
    }
    return nullptr;
}

const Json& Need(const Json& object, std::string_view key) {
    const Json* value = FindIgnoringCase(object, key);
    if (!value) {
        // Load catches this error, so a missing member has the same result as text that cannot be
        // parsed.
        throw JsonError(fmt::format("The member '{}' is missing", key));
    }
    return *value;
}

}  // namespace

// LastTimeCollected is derived from the seconds, so a register read from a file needs only the
// number. A value outside the calendar is clamped in the time but kept as given in Seconds.
RewardRegister::RewardRegister(std::vector<RewardEntry> rewardEntries, std::int64_t seconds)
    : RewardEntries(std::move(rewardEntries)), LastTimeCollected(FromWallSeconds(seconds)), Seconds(seconds) {}

std::string RewardRegister::ToJson() const {
    Json::Array entries;
    for (const RewardEntry& entry : RewardEntries) {
        entries.emplace_back(Json::Object{
            {"Id", entry.Id}, {"ItemID", entry.ItemID}, {"RewardType", static_cast<int>(entry.RewardType)}});
    }
    // LastTimeCollected is not written; Seconds alone carries it, so the two must be changed
    // together.
    return Json(Json::Object{{"RewardEntries", std::move(entries)}, {"Seconds", Seconds}}).Text();
}

RewardRegister RewardRegister::FromJson(std::string_view text) {
    const Json root = Json::Parse(text);
    std::vector<RewardEntry> entries;
    for (const Json& entry : Need(root, "RewardEntries").AsArray()) {
        const std::int64_t id = Need(entry, "Id").AsInteger();
        const std::int64_t type = Need(entry, "RewardType").AsInteger();
        // Checked before the casts below, which would otherwise narrow the id or make an enum
        // value from any number. One bad entry, such as a type of 3, rejects the whole register.
        if (id < 0 || id > std::numeric_limits<int>::max() || type < 0 || type > 2) {
            throw JsonError("An entry is out of range");
        }
        entries.emplace_back(static_cast<int>(id), Need(entry, "ItemID").AsString(), static_cast<RewardType>(type));
    }
    // Ensures that a register read from a file has a last entry for LastCollectedId to use.
    if (entries.empty()) {
        throw JsonError("Nothing has been collected");
    }
    return RewardRegister(std::move(entries), Need(root, "Seconds").AsInteger());
}

// A null holder is replaced by an empty one, so the other methods can use it without a test. With
// no entries listed, CollectedAll is true and HaveUnlockingItem is false.
DailyRewardService::DailyRewardService(std::shared_ptr<const DailyRewardHolder> dailyRewardHolder)
    : _dailyRewardHolder(dailyRewardHolder ? std::move(dailyRewardHolder) : std::make_shared<DailyRewardHolder>()) {
    Load();
}

void DailyRewardService::Construct(Container& container) {
    _provider = container.TryResolve<SkipItProvider>();
}

void DailyRewardService::SkipItUnlock() {
    if (_provider) {
        _provider->UseSkipIt();
    }
    // UnlockNext does not check the time, which is what lets a skip collect a reward before its
    // day.
    UnlockNext();
}

std::filesystem::path DailyRewardService::RegisterFilePath() {
    return Storage::DataFolder() / FileName;
}

void DailyRewardService::Load() {
    const std::optional<std::string> text = ReadFile(RegisterFilePath());
    if (!text) {
        _register = {};
        return;
    }
    try {
        _register = RewardRegister::FromJson(*text);
    } catch (const JsonError& error) {
        Log::Warning("The file '{}' is damaged, so nothing counts as collected: {}", FileName, error.what());
        // Only the memory is reset; the damaged file stays as it is until UnlockNext writes over
        // it.
        _register = {};
    }
}

bool DailyRewardService::IsListed(std::string_view itemId) const {
    return std::ranges::any_of(_dailyRewardHolder->RewardEntries,
                               [itemId](const RewardEntry& entry) { return entry.ItemID == itemId; });
}

bool DailyRewardService::IsCollected(std::string_view itemId) const {
    return std::ranges::any_of(_register.RewardEntries,
                               [itemId](const RewardEntry& entry) { return entry.ItemID == itemId; });
}

bool DailyRewardService::IsItemUnlocked(const ObjectData& objectData) const {
    // Objects that are not daily rewards are open to everyone; a listed one opens once it is
    // collected.
    return !IsListed(objectData.Id) || IsCollected(objectData.Id);
}

bool DailyRewardService::IsItemUnlocked(int id) const {
    return std::ranges::any_of(_register.RewardEntries, [id](const RewardEntry& entry) { return entry.Id == id; });
}

// Stricter than the question about an object: an id that is not in the list counts as locked here,
// because only collected entries are searched.
bool DailyRewardService::IsItemUnlocked(std::string_view functionId) const {
    return IsCollected(functionId);
}

bool DailyRewardService::IsParallaxUnlocked(std::string_view id) const {
    return !IsListed(id) || IsCollected(id);
}

int DailyRewardService::GetOpeningIndex(std::string_view id) const {
    const auto& entries = _dailyRewardHolder->RewardEntries;
    const auto found = std::ranges::find(entries, id, &RewardEntry::ItemID);
    // Gives the entry's own Id, not its position in the list, and -1 for an id that is not listed.
    return found == entries.end() ? -1 : found->Id;
}

std::optional<DateTime> DailyRewardService::NextRewardTime() const {
    if (_register.RewardEntries.empty() || !_register.LastTimeCollected) {
        return std::nullopt;
    }
    // A day on the wall clock, even across a change to or from summer time.
    const std::int64_t ticks = _register.LastTimeCollected->Ticks();
    // The stamp is lowered to a day before the last tick where needed, so adding a day cannot
    // leave the calendar.
    return DateTime(std::min(ticks, LastTick - DateTime::TicksPerDay) + DateTime::TicksPerDay, DateTimeKind::Local);
}

std::string DailyRewardService::TimeToNextReward(bool isShortVersion) const {
    const std::optional<DateTime> next = NextRewardTime();
    if (!next) {
        return std::string(NoTimeLeft);
    }
    const double left = next->SecondsSince(DateTime::Now());
    if (left <= 0) {
        return std::string(NoTimeLeft);
    }
    const std::chrono::duration<double> span(left);
    return isShortVersion ? FormatExtensions::ToShortRewardTimer(span) : FormatExtensions::ToRewardTimer(span);
}

bool DailyRewardService::HaveUnlockingItem() const {
    // Asked first, because the time alone would report a reward as due even after the last one was
    // taken.
    if (CollectedAll()) {
        return false;
    }
    const std::optional<DateTime> next = NextRewardTime();
    // Without an earlier collection there is nothing to wait for, so the first reward is due at
    // once.
    return !next || DateTime::Now() > *next;
}

bool DailyRewardService::CollectedAll() const {
    return std::ranges::all_of(_dailyRewardHolder->RewardEntries,
                               [this](const RewardEntry& entry) { return IsItemUnlocked(entry.Id); });
}

int DailyRewardService::LastCollectedId() const {
    // Entries are appended as they are collected, so the last one is the latest. The -1 for an
    // empty register makes id 0 the first to unlock.
    return _register.RewardEntries.empty() ? -1 : _register.RewardEntries.back().Id;
}

Task<> DailyRewardService::UnlockNext() {
    const int last = LastCollectedId();
    // The id about to unlock is last + 1, counted from 0, and the log counts from 1: with nothing
    // collected, -1 + 2 gives 1.
    AnalyticsManager::LogDailyCollected(last + 2);
    for (const RewardEntry& entry : _dailyRewardHolder->RewardEntries) {
        // last is read before the loop and does not move with the push below, so one call advances
        // by a single id; entries that share that id are collected together.
        if (entry.Id != last + 1) {
            continue;
        }
        const CalendarTime today = DateTime::Now().Calendar();
        // Only the date and minute 1 are set, so the hour of collecting does not shift the next
        // reward: taken on the 5th at 18:30, it is followed by one due after 00:01 on the 6th.
        _register.LastTimeCollected = DateTime(
            CalendarTime{.Year = today.Year, .Month = today.Month, .Day = today.Day, .Minute = 1}, DateTimeKind::Local);
        // ToJson writes Seconds and not the time, so leaving this out would store the previous
        // day.
        _register.Seconds = WallSeconds(*_register.LastTimeCollected);
        _register.RewardEntries.push_back(entry);
    }
    // The register in memory is already updated before this waits, so other questions see the new
    // reward without waiting for the file.
    co_await FileQueue::Write(RegisterFilePath(), _register.ToJson());
}

bool DailyRewardService::IsToday(int id) const {
    return IsDaysAhead(id, 0);
}

bool DailyRewardService::IsTomorrow(int id) const {
    return IsDaysAhead(id, 1);
}

bool DailyRewardService::IsDaysAhead(int id, int ahead) const {
    if (_register.RewardEntries.empty() || !_register.LastTimeCollected) {
        // Before any collection id 0 belongs to today and id 1 to tomorrow.
        return id == ahead;
    }
    const int last = LastCollectedId();
    const DateTime now = DateTime::Now();
    const bool sameDay = _register.LastTimeCollected->Calendar().Day == now.Calendar().Day;
    // The result can be dereferenced because the test above has ruled out both cases in which
    // NextRewardTime gives nothing.
    const bool due = now > *NextRewardTime();
    // Say the last id is 2. Once the next reward is due, id 3 is today's and id 4 tomorrow's. Just
    // after collecting, id 2 is still today's and id 3 tomorrow's.
    return due ? id == last + 1 + ahead || (id == last + ahead && sameDay) : id == last + ahead && sameDay;
}

}  // namespace plonx
