#pragma once

#include "game/common/prelude.h"

/// The lie of the land in each location. Each function builds the root of an environment template.
namespace plonx {

void BuildMeadow(Node& root);
void BuildLagoon(Node& root);
void BuildVolcano(Node& root);
void BuildSnowyPeak(Node& root);
void BuildNightYard(Node& root);

}  // namespace plonx
