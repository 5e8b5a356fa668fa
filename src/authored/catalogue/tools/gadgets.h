#pragma once

#include "authored/catalogue/building/object_sheet.h"

namespace plonx {

/// What machines are driven and switched by: the button, the thruster and the gyroscope.
ObjectSheets Gadgets();

}  // namespace plonx
