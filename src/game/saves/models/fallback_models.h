#pragma once

#include "game/saves/models/model.h"

namespace plonx {

/// What an initialization model of a retired class is read as. No part uses it, so the part starts from its defaults.
class FallbackInitModel final : public Model<FallbackInitModel, ISavableInitializationModel> {};

/// What a runtime model of a retired class is read as.
class FallbackRuntimeModel final : public Model<FallbackRuntimeModel, ISavableRuntimeModel> {};

}  // namespace plonx
