#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/objects/catalogue/object_identification.h"

namespace plonx {

class AbstractFunctionData;
class AbstractToolDataContainer;
class ObjectDataContainer;
enum class ObjectGroup;
enum class ToolType;
struct BoneSpriteDataContainer;
struct RagdollWeaponContainer;

/// The guide's lines, one for each thing that the onboarding asks of a player.
enum class TutorialDudeStep : std::int32_t {
    CreateRagdoll = 0,
    EquipRagdoll = 1,
    EquipMenu = 2,
    EquipSuit = 3,
    EquipWeapon = 4,
    CloseEquipMenu = 5,
    ShootBullets = 6,
    CreateWeapon = 7,
    ShootFlamethrower = 8,
    ChangeSuit = 9,
    Walk = 10,
    Idle = 11,
    Build = 12,
    Blocks = 13,
    Congratulations = 14,
};

/// One step of the onboarding. Its kind chooses who carries it out; a record of this base kind has nobody.
struct TutorialSequence {
    virtual ~TutorialSequence() = default;

    /// The animation that the hint popup of this step plays, the knowledge-base page that it links to, and its texts.
    std::string RoadSignPath;
    std::string TutorialPath;
    std::string Title;
    std::string Description;
    TutorialDudeStep DudeStep = TutorialDudeStep::CreateRagdoll;
    /// Only button and library steps may keep the guide quiet.
    bool ShowDude = true;
    /// Logged as "tutorial:" and this once the step is done.
    std::string AnalyticsName;
};

using TutorialSequencePtr = std::shared_ptr<TutorialSequence>;

/// Join two placed objects, of these kinds, with a tool.
struct FromObjectToObjectTutorial final : TutorialSequence {
    ObjectType FirstObjectObjectType = ObjectType::None;
    ObjectType LastObjectObjectType = ObjectType::None;
};

/// Press the button whose attention-dot anchor has this target name.
struct TutorialSequenceButton : TutorialSequence {
    std::string NameButton;
};

struct TutorialSequenceEmpty : TutorialSequence {};

/// The keys logged as the equipment window, the item and its exit are used.
struct EquipmentSequenceKeys {
    std::string RootStep;
    std::string ItemStep;
    std::string ExitStep;
};

/// Dress the character in a suit.
struct TutorialSequenceEquipmentDress final : TutorialSequence, EquipmentSequenceKeys {
    std::shared_ptr<const BoneSpriteDataContainer> equipmentGroup;
};

/// Put a weapon in the character's hand.
struct TutorialSequenceEquipmentWeapon final : TutorialSequence, EquipmentSequenceKeys {
    std::shared_ptr<const RagdollWeaponContainer> weaponGroup;
};

struct TutorialSequenceInventory : TutorialSequence {};

/// Offer a locked catalogue item once.
struct TutorialSequenceItemOfferPopup final : TutorialSequence {
    std::shared_ptr<const plonx::ObjectDataContainer> ObjectDataContainer;
};

/// Drag an item of a library group out into the world, with the camera at a given place.
struct TutorialSequenceLibrary : TutorialSequence {
    plonx::ObjectGroup ObjectGroup{};
    std::shared_ptr<const ObjectDataContainer> ObjectTarget;
    Vec3 SpawnPoint;
    std::string OpenRootStep;
    std::string OpenGroupStep;
    std::string SpawnStep;
};

/// Run a function of a placed object's menu, or watch it run by itself.
struct TutorialSequenceObjectMenu : TutorialSequence {
    std::shared_ptr<const ObjectDataContainer> TargetDataContainer;
    std::shared_ptr<const AbstractFunctionData> FunctionDataList;
    bool IsAutoused = false;
    float AutouseTime = 0;
    /// Seconds after the function before the step is done.
    float WaitForEnd = 0;
    bool CloseDudeOnMenuOpen = false;
    std::string RagdollClickedCode;
    std::string ClickedFunctionCode;
    bool LogDude = false;
};

/// Pick a tool of a tool group. Its guide line is always `Blocks`.
struct TutorialSequenceTool : TutorialSequence {
    plonx::ToolType ToolGroup{};
    std::shared_ptr<const AbstractToolDataContainer> ObjectTarget;
    std::string OpenRootStep;
    std::string OpenGroupStep;
    std::string SpawnStep;
};

/// Fire the placed weapon of a catalogue entry a number of times.
struct ShootTutorialSequence : TutorialSequence {
    std::shared_ptr<const ObjectDataContainer> ShooterExampleData;
    int ShootCount = 0;
    std::string ShootPerformedCode;
};

/// Show the step's guide line.
struct DudePopupSequence : TutorialSequence {};

/// Show the step's animated hint until it is closed.
struct GifPopupSequence : TutorialSequence {};

/// The onboarding: its steps in the order in which they run.
struct DotTutorialSequenceData {
    std::vector<TutorialSequencePtr> TutorialSequences;
};

/// One of the guide's lines and how it is shown.
struct DudeScreenPresentation {
    TutorialDudeStep DudeStep = TutorialDudeStep::CreateRagdoll;
    /// May hold "DUDEPROGRESSSHOOTLINE", where a step puts its progress.
    std::string Text;
    /// Into the guide popup's list of places.
    int PositionIndex = 0;
    bool Flipped = false;
    /// The line waits for a tap anywhere, with the HUD hidden and the rest of the interface locked.
    bool TapToContinue = false;
    /// After the tap the guide goes.
    bool AutoClose = false;
};

/// The guide's lines, looked up by the first entry of a step.
struct TutorialDudeData {
    std::vector<DudeScreenPresentation> ScreenPresentation;

    /// For authoring: one blank line for each step but `Congratulations`, at place 3, in place of what was there.
    void FillUpList();
    /// For authoring: moves every line one place down the list of places.
    void DecreaseIndex();
};

}  // namespace plonx
