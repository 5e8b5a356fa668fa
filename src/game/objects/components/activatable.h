#pragma once

namespace plonx {

/// A part that the activation function and command wires switch on and off.
class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual bool IsActivated() const = 0;
    virtual void ChangeActivatedState(bool newState) = 0;
};

}  // namespace plonx
