#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "engine/storage/date_time.h"
#include "game/common/prelude.h"

namespace plonx {

class ObjectData;
class SkipItProvider;

/// The ids of the daily rewards that the game asks about.
namespace DailyRewardConstants {
inline constexpr std::string_view UfoLaserId = "ufoLaser";
inline constexpr std::string_view UfoMagneticId = "ufoMagnetic";
}  // namespace DailyRewardConstants

/// What the daily-reward calendar has unlocked on this profile.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    /// An object that the calendar does not list is open.
    virtual bool IsItemUnlocked(const ObjectData& objectData) const = 0;
    /// Whether the day, counted from 0, has been collected.
    virtual bool IsItemUnlocked(int id) const = 0;
    /// Whether the item behind this function id has been unlocked. A fresh profile has unlocked none.
    virtual bool IsItemUnlocked(std::string_view functionId) const = 0;
    virtual bool IsParallaxUnlocked(std::string_view id) const = 0;
    /// The day that opens the item, or -1.
    virtual int GetOpeningIndex(std::string_view id) const = 0;
    /// The time left until the next day may be collected.
    virtual std::string TimeToNextReward(bool isShortVersion) const = 0;
    /// Whether a day may be collected now.
    virtual bool HaveUnlockingItem() const = 0;
};

/// What one entry of the calendar opens. Only the id decides; the type describes it.
enum class RewardType : std::int32_t { Object = 0, ObjectFunction = 1, Parallax = 2 };

/// One item of one day of the calendar. Several entries of one day open together.
struct RewardEntry {
    RewardEntry(int id, std::string itemID, plonx::RewardType rewardType)
        : Id(id), ItemID(std::move(itemID)), RewardType(rewardType) {}

    /// The day, counted from 0.
    int Id = 0;
    /// An object's catalogue id, an object function's id or a background's id.
    std::string ItemID;
    plonx::RewardType RewardType = plonx::RewardType::Object;

    bool operator==(const RewardEntry&) const = default;
};

/// How one day of the calendar looks in its window.
struct RewardSprites {
    int Id = 0;
    SpritePtr SpritePreview;
    std::string Title;
    /// The last day, drawn twice as wide.
    bool IsFinal = false;
};

/// The authored calendar: its entries with day indices 0, 1, 2 ... without gaps, and one look for each day.
struct DailyRewardHolder {
    std::vector<plonx::RewardEntry> RewardEntries;
    std::vector<plonx::RewardSprites> RewardSprites;
};

/// What the player has collected. Stored as "Progress.daily".
struct RewardRegister {
    RewardRegister() = default;
    /// As read from the file: it always has a time, 1970-01-01 00:00 for 0 seconds.
    RewardRegister(std::vector<RewardEntry> rewardEntries, std::int64_t seconds);

    /// In the order of collection.
    std::vector<RewardEntry> RewardEntries;
    /// 00:01 of the local day of the last collection, as the wall clock shows it.
    std::optional<DateTime> LastTimeCollected;
    /// Whole seconds from 1970-01-01 00:00 to `LastTimeCollected`, both as the wall clock shows them.
    std::int64_t Seconds = 0;

    /// The text of the file.
    std::string ToJson() const;
    /// Members are matched ignoring case. Throws JsonError for a text that is not a register.
    static RewardRegister FromJson(std::string_view text);
};

/// The daily-reward calendar of a sandbox or the menu: one day a calendar day, from 00:01 after the last collection.
class DailyRewardService final : public IDailyRewardService, public Object {
public:
    static constexpr std::string_view FileName = "Progress.daily";

    explicit DailyRewardService(std::shared_ptr<const DailyRewardHolder> dailyRewardHolder);

    bool IsItemUnlocked(const ObjectData& objectData) const override;
    bool IsItemUnlocked(int id) const override;
    bool IsItemUnlocked(std::string_view functionId) const override;
    bool IsParallaxUnlocked(std::string_view id) const override;
    int GetOpeningIndex(std::string_view id) const override;
    std::string TimeToNextReward(bool isShortVersion) const override;
    bool HaveUnlockingItem() const override;

    static std::filesystem::path RegisterFilePath();
    const DailyRewardHolder& Holder() const { return *_dailyRewardHolder; }
    const RewardRegister& Register() const { return _register; }
    bool CollectedAll() const;

    /// Takes the ticket service, which a location and the menu have.
    void Construct(Container& container);

    /// Collects the next day. The register changes at once; the task ends when the file is written.
    Task<> UnlockNext();
    /// Spends a ticket on the next day.
    void SkipItUnlock();

    /// The window's labels of a day that has not been collected.
    bool IsToday(int id) const;
    bool IsTomorrow(int id) const;

private:
    /// The moment from which the next day may be collected: 00:01 of the day after the last collection.
    std::optional<DateTime> NextRewardTime() const;
    int LastCollectedId() const;
    /// Whether a day not yet collected is labelled as coming after this many days: 0 today, 1 tomorrow.
    bool IsDaysAhead(int id, int ahead) const;
    bool IsListed(std::string_view itemId) const;
    bool IsCollected(std::string_view itemId) const;
    void Load();

    RewardRegister _register;
    std::shared_ptr<const DailyRewardHolder> _dailyRewardHolder;
    SkipItProvider* _provider = nullptr;
};

}  // namespace plonx
