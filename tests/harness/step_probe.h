#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace plonx {

/// Calls back in every physics step of the node that it is put on.
class StepProbe final : public engine::Component {
public:
    std::function<void()> OnStep;

private:
    void FixedUpdate() override {
        if (OnStep) {
            OnStep();
        }
    }
};

}  // namespace plonx
