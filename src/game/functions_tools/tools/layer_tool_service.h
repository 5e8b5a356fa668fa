#pragma once

#include "game/common/signals.h"
#include "game/functions_tools/tools/object_tool_service.h"
#include "game/functions_tools/tools/tool_data.h"

namespace plonx {

/// Switches the HUD's layer menu on. The HUD switches it off when tool mode ends.
class LayerToolService final : public AbstractObjectToolService<LayerToolData> {
public:
    using AbstractObjectToolService::AbstractObjectToolService;

private:
    void OnToolActivated() override { Signals().Fire(ObjectToolsSignals::ActiveLayerToolSignal{.State = true}); }
};

}  // namespace plonx
