#pragma once

#include <functional>

#include "game/common/prelude.h"

namespace plonx {

/// The share of a longer job's progress that one of its steps reports on.
struct ProgressSegment {
    float StartValue = 0;
    float EndValue = 1;
    /// May be empty.
    std::function<void(float)> Progress;

    void ReportPercent(float percent) const {
        if (Progress) {
            Progress(Lerp(StartValue, EndValue, percent / 100));
        }
    }
};

}  // namespace plonx
