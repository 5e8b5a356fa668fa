#pragma once

#include <string>
#include <vector>

namespace plonx {

/// What a player can see and feel of the objects in the open location. It is read from the engine's own components and
/// never from the saved models, so it shows what a model fails to hold, and what a part fails to take from one.
class ScenePortrait {
public:
    /// One component: what must be the same, and what may be off by a rounding error.
    struct Trait {
        std::string Text;
        std::vector<float> Numbers;
    };

    static ScenePortrait Take();

    /// A line for each trait that only one of the two has, or an empty text.
    std::string DifferenceTo(const ScenePortrait& later) const;

private:
    std::vector<Trait> _traits;
};

}  // namespace plonx
