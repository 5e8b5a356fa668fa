/*
 * Defines a constant for each fallback model that ties the class to two type names, built along
 * with the program's other statics.
 */
#include "game/saves/models/fallback_models.h"

namespace plonx {

const SavedType<FallbackInitModel> FallbackInitModelType("Core.Services.Game.Saves.FallbackInitModel",
                                                         "PhysicsSystemBodyInitializationModel");
const SavedType<FallbackRuntimeModel> FallbackRuntimeModelType("Core.Services.Game.Saves.FallbackRuntimeModel",
                                                               "PhysicsSystemBodyRuntimeModel");

}  // namespace plonx
