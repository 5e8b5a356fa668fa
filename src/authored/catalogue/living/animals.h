#pragma once

#include "authored/catalogue/building/object_sheet.h"

namespace plonx {

/// The farm animals and birds of the living tab.
ObjectSheets AnimalSheets();

/// The creatures of the monsters tab that walk and fly as animals do.
ObjectSheets CreatureSheets();

}  // namespace plonx
