#pragma once

#include <memory>

#include "engine/scene/node_template.h"
#include "game/common/prelude.h"

namespace plonx {

struct ObjectOutlineSettingsData;

/// The look of a selected object.
std::shared_ptr<ObjectOutlineSettingsData> OutlineSettings();

/// The name above an object.
TemplatePtr NamePanelPrefab();

}  // namespace plonx
