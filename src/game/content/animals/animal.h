#pragma once

#include "game/functions_tools/functions/function_data.h"

namespace plonx {

/// An animal that walks or flies by itself when told to. The animal menu, the saucer's carrier and the levels' animals
/// call it.
class IAnimalController {
public:
    virtual ~IAnimalController() = default;

    /// Walk sets it moving its facing way; Idle and None stop it.
    virtual void PlayAnimation(Animations animation) = 0;
};

}  // namespace plonx
