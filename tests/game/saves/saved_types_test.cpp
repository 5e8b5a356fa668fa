/*
 * Checks the record classes that are registered in the running program against the save format.
 * The names come from the registry and not from a list kept here, so a newly registered class is
 * tested without any change to the tests. One test looks each name up in the FormatNames table,
 * and the other sends a new object of each class through JSON and, if it is a model, through
 * cloning.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/storage/record_types.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/models/model.h"

namespace plonx {
namespace {

/// The class names that the save format has, by the qualifier that it writes before them.
const std::map<std::string_view, std::set<std::string_view>> FormatNames = {
    {"",
     {"DecalsInitializationModel",
      "DecalsRuntimeModel",
      "FlashLightInitializationModel",
      "FlashLightRuntimeModel",
      "GlowLightFunctionData",
      "GlowLightRuntimeModel",
      "LegoPieceInitializationModel",
      "LegoPieceRuntimeModel",
      "MaterialInitializationModelContainer",
      "MaterialRuntimeModelContainer",
      "RagdollEquipmentInitModel",
      "RagdollEquipmentRuntimeModel",
      "ScoreboardInitializationModel",
      "ScoreboardRuntimeModel",
      "SkibidiToiletInitializationModel",
      "SkibidiToiletRuntimenModel",
      "SpriteSaverInitializationModel",
      "SpriteSaverRuntimeModel",
      "SyringesEffectInitializationModel",
      "SyringesEffectRuntimeModel",
      "TemperatureInitializationModel",
      "TemperatureRuntimeModel",
      "WingInitializationModel",
      "WingRuntimeModel"}},
    {"ActivationButtonTool", {"ActivationButtonInitializationModel", "ActivationButtonRuntimeModel"}},
    {"GyroscopeTool", {"GyroscopeInitializationModel", "GyroscopeRuntimeModel"}},
    {"ThrusterTool", {"ThrusterInitializationModel", "ThrusterRuntimeModel"}},
    {"Core.Environment.EventHandlers", {"ExplosionEffectInitializationModel", "ExplosionEffectRuntimeModel"}},
    {"Core.Environment.Interactive", {"CompositeObjectInitModel", "CompositeObjectRuntimeModel"}},
    {"Core.Environment.Interactive.Weapons.MeleeWeapon", {"HammerInitializationModel", "HammerRuntimeModel"}},
    {"Core.Environment.Interactive.Weapons.ShootableWeapon",
     {"FlamethrowerInitializationModel", "FlamethrowerRuntimeModel"}},
    {"Core.Environment.Weapons",
     {"MeleeWeaponPierceInitializationModel", "MeleeWeaponPierceRuntimeModel", "MeleeWeaponSlashInitializationModel",
      "MeleeWeaponSlashRuntimeModel", "ProjectileWeaponInitializationModel", "ProjectileWeaponRuntimeModel",
      "WeaponInitializationModel", "WeaponRuntimeModel"}},
    {"Core.ForRefactoring.ScriptableObjects.HealthData", {"HealthInitializationModel"}},
    {"Core.ForRefactoring.ScriptableObjects.ObjectFunctionData.Data", {"AddNameFunctionData"}},
    {"Core.ForRefactoring.ScriptableObjects.PhysicsData", {"PhysicsInitializationData"}},
    {"Core.Layers", {"ObjectRenderInitializationModel", "ObjectRenderRuntimeModel"}},
    {"Core.ObjectCollisions", {"ObjectCollisionsInitializationModel", "ObjectCollisionsRuntimeModel"}},
    {"Core.ObjectFunctions", {"ObjectControllerRuntimeModel"}},
    {"Core.ObjectsPhysics", {"PhysicsRuntimeModel"}},
    {"Core.Propeller", {"PropellerInitializationModel", "PropellerRuntimeModel"}},
    {"Core.Services.Game.Saves", {"FallbackInitModel", "FallbackRuntimeModel"}},
    {"Core.Tools.SpawnableTools",
     {"ConnectingPointInitializationModel", "ConnectingPointRuntimeModel", "SpawnableToolRuntimeModel"}},
    {"Core.Tools.Data",
     {"CommandWireData", "HingeHitchToolData", "PhaseLinkData", "RigidHitchToolData", "RopeToolData", "SpringToolData",
      "HingeJointToolData", "NailToolData"}},
    {"Core.Tools.Data.Spawnable.Simple", {"StapleToolData"}},
    {"Core.Tools.SpawnableTools.SpawnableToolJointStrategies",
     {"CommandWireToolConnectionStrategy", "HingeHitchToolConnectionStrategy", "HingeJointToolConnectionStrategy",
      "NailToolConnectionStrategy", "PhaseLinkToolConnectionStrategy", "RigidHitchToolConnectionStrategy",
      "RopeToolConnectionStrategy", "SpringToolConnectionStrategy", "StapleToolConnectionStrategy"}},
    {"Core.Transport", {"TransportWheelsControllerInitModel", "TransportWheelsControllerRuntimeModel"}},
    {"Kestrin.ForRefactoring.ScriptableObjects", {"ObjectData"}},
    {"Kestrin.PLONX.Game.Ragdolls",
     {"HealthModel", "RagdollAnimationControllerInitModel", "RagdollAnimationControllerRuntimeModel",
      "RagdollEquipmentControllerInitModel", "RagdollEquipmentControllerRuntimeModel", "RagdollHealthInitModel",
      "SpriteDissolveControllerInitModel", "SpriteDissolveControllerRuntimeModel", "SpriteDissolveInitializationModel",
      "SpriteDissolveRuntimeModel"}},
    {"Sources.Kestrin.PLONX.Game.GUI.GameGUI.View.Tool", {"ObjectNameRuntimeModel"}},
    {"Sources.Kestrin.PLONX.Game.Ragdoll.OriginalRagdoll.Equipment._DraggableEquipment",
     {"DriveRagdollInitModel", "DriveRagdollRuntimeModel"}},
};

// Takes the registered names and removes those that tests add for their own models, such as
// "Tests.ProbeInitModel". The match is on the bare, case-sensitive prefix "Test", so a game class
// whose full name began that way would be left out of both tests.
std::vector<std::string_view> NamesOfTheGame() {
    std::vector<std::string_view> names = RecordClassNames();
    std::erase_if(names, [](std::string_view name) { return name.starts_with("Test"); });
    return names;
}

// The check runs one way: a registered class must be in the table, but a table entry without a
// registered class does not fail. A class that is renamed or moved to another qualifier fails here
// until its saved name agrees with the table again.
TEST(SavedTypes, EveryClassIsSavedUnderANameOfTheFormat) {
    for (const std::string_view name : NamesOfTheGame()) {
        // The last point divides qualifier from class: "Core.Tools.Data.NailToolData" gives
        // "Core.Tools.Data" and "NailToolData". A name without a point, such as
        // "WingRuntimeModel", gets the empty qualifier and is sought whole in the first group. The
        // qualifier must match exactly, so "Core.Tools.Data.Spawnable.Simple" is a group of its
        // own and not part of "Core.Tools.Data".
        const std::size_t point = name.rfind('.');
        const bool isQualified = point != std::string_view::npos;
        const auto group = FormatNames.find(name.substr(0, isQualified ? point : 0));
        // The test for end comes first because the iterator may not be dereferenced there. EXPECT
        // lets the loop go on, so one run reports every unknown name.
        EXPECT_TRUE(group != FormatNames.end() && group->second.contains(name.substr(isQualified ? point + 1 : 0)))
            << name;
    }
}

// Objects are compared by their JSON text, so no class needs an equality operator for this. A
// field that is never written would be absent from all the texts and would go unnoticed. The
// values tested are those that Create leaves in a new object.
TEST(SavedTypes, EveryClassReadsWhatItWritesAndClonesAsItself) {
    // Without this, an empty registry would let the loop pass with nothing checked.
    ASSERT_FALSE(NamesOfTheGame().empty());
    for (const std::string_view name : NamesOfTheGame()) {
        SCOPED_TRACE(name);
        const RecordClass& recordClass = *FindRecordClass(name);
        std::shared_ptr<Record> made = recordClass.Create();
        const std::string text = ToJson(made, JsonConstants::DefaultSettings);

        // Only the base type Record is asked for, so the class of the object must be recovered
        // from the text itself.
        auto read = FromJson<std::shared_ptr<Record>>(text, JsonConstants::DefaultSettings);
        EXPECT_EQ(ToJson(read, JsonConstants::DefaultSettings), text);

        // Records that are not models give null here and skip the cloning check.
        if (const auto model = std::dynamic_pointer_cast<IModel>(read)) {
            // The clone is held as a Record pointer, like the objects written above, so that
            // ToJson gets the same static type and the texts can be compared.
            std::shared_ptr<Record> clone = CloneOf(model);
            EXPECT_EQ(ToJson(clone, JsonConstants::DefaultSettings), text);
        }
    }
}

}  // namespace
}  // namespace plonx
