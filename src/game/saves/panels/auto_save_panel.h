#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Its node is active while an autosave is under way.
class AutoSavePanel final : public Component {
    void Construct(Container& container) override;
    void Start() override { GetNode().SetActive(false); }
};

}  // namespace plonx
