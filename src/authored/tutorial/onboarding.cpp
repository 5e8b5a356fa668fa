/*
 * Assembles the script of a new player's tour as one ordered list of step objects. Small factory
 * functions each fill in one kind of step, and OnboardingScript strings their results together.
 * Items, tools and weapons are named by plain strings and looked up while the script is built, so
 * a step already holds its catalogue entry when the tour runs. Each step also carries text codes:
 * a factory given a single key passes it on, and one given firstKey numbers its sub-steps upwards
 * from there.
 */
#include "authored/tutorial/onboarding.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/equipment/armoury.h"
#include "authored/catalogue/functions/functions.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/tutorial/hint_animations.h"
#include "authored/tutorial/knowledge_pages.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/functions_tools/functions/abstract_function_data.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"

namespace plonx {
namespace {

/// Where the view is as a location opens, which frames what a new player drops.
constexpr Vec3 StartView{0, 1.0625f, -10};

// The simplest step: the guide speaks and nothing has to be touched or found, so only the line and
// one code are set.
std::shared_ptr<DudePopupSequence> Line(TutorialDudeStep line, std::string key) {
    auto step = std::make_shared<DudePopupSequence>();
    step->DudeStep = line;
    step->AnalyticsName = std::move(key);
    return step;
}

// Uses three codes in a row, for opening the list, opening the group and dragging the item out.
// With firstKey 61 they are 61, 62 and 63, so the next step may start at 64.
std::shared_ptr<TutorialSequenceLibrary> DragOut(ObjectGroup group, const std::string& item, TutorialDudeStep line,
                                                 int firstKey) {
    auto step = std::make_shared<TutorialSequenceLibrary>();
    step->ObjectGroup = group;
    step->ObjectTarget = CatalogueEntry(item);
    step->SpawnPoint = StartView;
    step->DudeStep = line;
    step->OpenRootStep = std::to_string(firstKey);
    step->OpenGroupStep = std::to_string(firstKey + 1);
    step->SpawnStep = std::to_string(firstKey + 2);
    return step;
}

// Uses four codes, one more than DragOut: 70 gives 70 for the step itself, then 71, 72 and 73. No
// guide line is set here.
std::shared_ptr<TutorialSequenceTool> PickTool(ToolType group, std::string_view name, int firstKey) {
    auto step = std::make_shared<TutorialSequenceTool>();
    step->ToolGroup = group;
    // The search goes through every library, whatever the group, and compares the tool's Name
    // exactly, so renaming the tool in its catalogue means changing the script too. With two tools
    // of one name the later wins; with no match ObjectTarget keeps its default.
    for (const ObjectToolsLibraryPtr& library : ToolCatalogue().DataLibrariesList) {
        for (const ToolDataContainerPtr& tool : library->Tools) {
            if (tool->Name == name) {
                step->ObjectTarget = tool;
            }
        }
    }
    step->AnalyticsName = std::to_string(firstKey);
    step->OpenRootStep = std::to_string(firstKey + 1);
    step->OpenGroupStep = std::to_string(firstKey + 2);
    step->SpawnStep = std::to_string(firstKey + 3);
    return step;
}

// Both ends get the same object type, so the step asks for two objects of one kind rather than two
// particular ones. The script must have had the player place two of them before this step.
std::shared_ptr<FromObjectToObjectTutorial> Join(const std::string& item, std::string key) {
    auto step = std::make_shared<FromObjectToObjectTutorial>();
    // The entry is dereferenced at once, so the item must be in the catalogue when the script is
    // built.
    step->FirstObjectObjectType = step->LastObjectObjectType = CatalogueEntry(item)->ObjectData->ObjectType;
    step->AnalyticsName = std::move(key);
    return step;
}

// The anchor is the name by which the step finds its button. The line also decides whether the
// guide shows: CloseEquipMenu shows him, while Blocks turns ShowDude off.
std::shared_ptr<TutorialSequenceButton> Press(std::string anchor, TutorialDudeStep line, std::string key) {
    auto step = std::make_shared<TutorialSequenceButton>();
    step->NameButton = std::move(anchor);
    step->DudeStep = line;
    // The rope needs no words.
    step->ShowDude = line != TutorialDudeStep::Blocks;
    step->AnalyticsName = std::move(key);
    return step;
}

// Uses two codes: 20 marks the tap on the object and 21 the choice of the function in its menu.
std::shared_ptr<TutorialSequenceObjectMenu> RunFunction(const std::string& item, FunctionDataPtr function,
                                                        TutorialDudeStep line, int firstKey) {
    auto step = std::make_shared<TutorialSequenceObjectMenu>();
    step->TargetDataContainer = CatalogueEntry(item);
    step->FunctionDataList = std::move(function);
    // The window that the function opens builds its lists meanwhile.
    step->WaitForEnd = 0.5f;
    step->CloseDudeOnMenuOpen = true;
    step->DudeStep = line;
    step->RagdollClickedCode = std::to_string(firstKey);
    step->ClickedFunctionCode = std::to_string(firstKey + 1);
    return step;
}

// Finds the weapon by the Id of its object data, the same kind of key that the script gives
// DragOut, whereas PickTool compares display names. Uses three codes: 22 opens the group, 23 takes
// the item and 24 leaves.
std::shared_ptr<TutorialSequenceEquipmentWeapon> GiveWeapon(std::string_view item, TutorialDudeStep line,
                                                            int firstKey) {
    auto step = std::make_shared<TutorialSequenceEquipmentWeapon>();
    for (const RagdollWeaponContainerPtr& weapon : Armoury()) {
        if (weapon->SpawnableObjectData->ObjectData->Id == item) {
            step->weaponGroup = weapon;
        }
    }
    step->DudeStep = line;
    step->RootStep = std::to_string(firstKey);
    step->ItemStep = std::to_string(firstKey + 1);
    step->ExitStep = std::to_string(firstKey + 2);
    return step;
}

// Uses two codes, 30 for the step and 31 for the shots performed. The step also carries its own
// title, text, animation and knowledge page, apart from the guide's line.
std::shared_ptr<ShootTutorialSequence> Shoot(const std::string& item, int times, int firstKey) {
    auto step = std::make_shared<ShootTutorialSequence>();
    step->ShooterExampleData = CatalogueEntry(item);
    step->ShootCount = times;
    step->DudeStep = TutorialDudeStep::ShootBullets;
    step->AnalyticsName = std::to_string(firstKey);
    step->ShootPerformedCode = std::to_string(firstKey + 1);
    step->RoadSignPath = tutorial::ShotAnimation;
    step->TutorialPath = tutorial::ShootingPage;
    step->Title = "SHOOT";
    step->Description =
        "Keep one finger on your human and tap beside it with a second finger to fire. Space fires too.";
    return step;
}

std::shared_ptr<TutorialSequenceItemOfferPopup> Offer(const std::string& item, std::string key) {
    auto step = std::make_shared<TutorialSequenceItemOfferPopup>();
    step->ObjectDataContainer = CatalogueEntry(item);
    step->AnalyticsName = std::move(key);
    return step;
}

}  // namespace

// Later steps rely on what earlier ones left in the world: the human must exist before it is
// equipped, hold the pistol before it shoots, and two crates must lie there before the rope joins
// them.
std::shared_ptr<const DotTutorialSequenceData> OnboardingScript() {
    return Once([] {
        auto script = std::make_shared<DotTutorialSequenceData>();
        // Codes rise through the list without overlapping: 12 to 14 for the human, 20 and 21 for
        // the menu, 22 to 24 for the weapon, then 25. A new step needs as many free codes as its
        // factory uses; the gaps, such as 41 to 60, leave room.
        script->TutorialSequences = {
            Line(TutorialDudeStep::Idle, "11"),
            DragOut(ObjectGroup::Living, "human_ragdoll", TutorialDudeStep::CreateRagdoll, 12),
            RunFunction("human_ragdoll", functions::Equipment(), TutorialDudeStep::EquipRagdoll, 20),
            GiveWeapon("pistol", TutorialDudeStep::EquipWeapon, 22),
            Press("EquipmentDone", TutorialDudeStep::CloseEquipMenu, "25"),
            Shoot("pistol", 3, 30),
            // A better gun, for one advertisement, in place of the pistol.
            Offer(UnlockObjectParamsData::OnboardingOfferId, "40"),
            DragOut(ObjectGroup::Containers, "crate", TutorialDudeStep::Build, 61),
            DragOut(ObjectGroup::Containers, "crate", TutorialDudeStep::Build, 64),
            PickTool(ToolType::Binding, "Steel Rope", 70),
            Join("crate", "74"),
            Press("ToolModeExit", TutorialDudeStep::Blocks, "75"),
            Line(TutorialDudeStep::Congratulations, "90"),
        };
        return std::shared_ptr<const DotTutorialSequenceData>(std::move(script));
    });
}

}  // namespace plonx
