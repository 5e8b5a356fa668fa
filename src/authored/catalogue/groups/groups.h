#pragma once

#include "authored/catalogue/building/object_sheet.h"

namespace plonx {

// The objects of each tab of the library, in the order shown.
ObjectSheets LivingObjects();
ObjectSheets ConstructionObjects();
ObjectSheets InteriorObjects();
ObjectSheets MachineryObjects();
ObjectSheets PlantsObjects();
ObjectSheets ContainersObjects();
ObjectSheets WeaponsObjects();
ObjectSheets ClothesObjects();
ObjectSheets PlayroomObjects();
ObjectSheets SyringesObjects();
ObjectSheets MonstersObjects();
ObjectSheets ChristmasObjects();
ObjectSheets VehicleObjects();

/// A machine gun on a stand, with a seat for the gunner. The Vehicle tab shows it.
ObjectSheet MountedGunSheet();

/// A flying saucer whose magnetic ray holds what it lifts and collects nothing. Scenario levels place it.
ObjectSheet CargoSaucerSheet();

/// What other objects release. It is in no tab, and its entries are of the type `ObjectPart`.
ObjectSheets HiddenObjects();

/// What scenario levels put in place: finish lines, targets, the slingshot and the cargo saucer. It is in no tab.
ObjectSheets ScenarioObjects();

}  // namespace plonx
