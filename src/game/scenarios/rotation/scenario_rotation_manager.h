#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace plonx {

class ScenarioDataLibrary;

/// One turn of a pack: a scenario library that may be played while the slot is current.
struct ScenarioTimeSlot {
    /// A GUID, the key by which a slot is known to have been current. Every slot of every pack has its own.
    std::string Id;
    float DurationHours = 48;
    std::shared_ptr<ScenarioDataLibrary> ScenarioDataLibraries;
    SpritePtr Preview;
};

/// A ring of slots that cycles for ever from its start.
struct ScenarioPack {
    /// The start as a quoted date-time: "\"2025-12-01T00:00:00+00:00\"". A numeric offset is turned into local time;
    /// "Z" or no designator is taken as the local clock reading it states.
    std::string _startTimeSeconds;
    std::vector<ScenarioTimeSlot> _scenarioTimeSlots;

    const std::vector<ScenarioTimeSlot>& Slots() const { return _scenarioTimeSlots; }
    /// The start as a local clock reading in ticks, or nothing when the text cannot be read.
    std::optional<std::int64_t> StartTime() const;
};

struct ScenarioPackHolder {
    ScenarioPack Pack;
};

/// Works out which slot of each started pack is current, and announces each slot that has become current since the
/// last update. All times are readings of the device's local clock.
class ScenarioRotationManager {
public:
    static constexpr std::string_view ACTIVE_KEY = "ACTIVE_SAVE_PACK";

    explicit ScenarioRotationManager(std::vector<ScenarioPackHolder> scenarioPackHolders);

    /// The id of a slot that has just become current. Handlers already see the new current slots.
    Event<const std::string&> PackActivated;

    /// The current slot of every started pack, in pack order.
    const std::vector<ScenarioTimeSlot>& CurrentScenarios() const { return _currentScenarios; }
    const std::vector<ScenarioTimeSlot>& GetActiveScenarioSlot() const { return _currentScenarios; }

    /// Updates once the earliest current slot has ended.
    void CallUpdateScenarios();

    /// The slots that became current while nobody listened: those of the first update, made with the manager. The
    /// progress service takes them once its files are read, so that their kinds are opened again.
    std::vector<std::string> TakeUnheardActivations() { return std::exchange(_unheardActivations, {}); }

private:
    void UpdatePacks();

    std::vector<ScenarioPackHolder> _scenarioPackHolders;
    std::vector<ScenarioTimeSlot> _currentScenarios;
    std::int64_t _packExpiringTime = INT64_MAX;
    std::vector<std::string> _activeSavePack;
    std::vector<std::string> _unheardActivations;
};

/// Asks the rotation once a second of game time whether the current slots have run out.
class ContentExpireTimer final : public Component {
private:
    void Construct(Container& container) override;
    void Start() override;
    Routine Poll();

    ScenarioRotationManager* _manager = nullptr;
};

}  // namespace plonx
