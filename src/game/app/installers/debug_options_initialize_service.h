#pragma once

#include "engine/injection/container.h"
#include "game/common/prelude.h"
#include "game/services/debug/debug_options.h"

namespace plonx {

/// Hands the debug options the line that collider outlines are drawn with.
struct DebugOptionsInitializeService {
    TemplatePtr _colliderLineTemplate;

    void Install(Container& /*container*/) const { DebugOptions::Initialize(_colliderLineTemplate); }
};

}  // namespace plonx
