/*
 * Ties the two function classes that are also initialization models to the type names under which
 * saves know them.
 */
#include "game/functions_tools/functions/function_data.h"

namespace plonx {

namespace {

const SavedType<GlowLightFunctionData> GlowLightFunctionDataType("GlowLightFunctionData");
const SavedType<AddNameFunctionData> AddNameFunctionDataType(
    "Core.ForRefactoring.ScriptableObjects.ObjectFunctionData.Data.AddNameFunctionData");

}  // namespace

}  // namespace plonx
