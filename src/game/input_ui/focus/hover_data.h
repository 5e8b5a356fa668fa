#pragma once

#include <memory>
#include <vector>

namespace plonx {

/// An effect that can be taken back.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Do() = 0;
    virtual void Undo() = 0;
};

/// What happens when the pointer comes to an element, and when it leaves. It compares by identity: for as long as the
/// same data comes back, nothing is done again.
class HoverData {
public:
    void AddCommand(std::unique_ptr<ICommand> command) { _commands.push_back(std::move(command)); }
    void Apply() const;
    /// Undoes the commands in the order in which they were done.
    void Discard() const;

private:
    std::vector<std::unique_ptr<ICommand>> _commands;
};

using HoverDataPtr = std::shared_ptr<HoverData>;

}  // namespace plonx
