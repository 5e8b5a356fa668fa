#pragma once

#include <vector>

#include "game/objects/components/activatable.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

/// On the root of an object at which wires start: the parts that it commands. A command sent to it goes no further.
class ActivationCommandSource final : public BaseObjectComponent, public IActivatable {
public:
    /// In the order added. A part may be listed twice, and may have been destroyed.
    const std::vector<Ref<IActivatable>>& Targets() const { return _targets; }
    int TotalTargets() const { return static_cast<int>(_targets.size()); }

    void AddTarget(IActivatable& target);

    /// Removes one entry.
    void RemoveTarget(const IActivatable& target);
    bool IsTargetConnected(const IActivatable& target) const;

    /// Switches each target to the opposite of what it is.
    void ActivateTargets() const;

    bool IsActivated() const override { return false; }
    void ChangeActivatedState(bool /*state*/) override {}

private:
    std::vector<Ref<IActivatable>> _targets;
};

/// On the root of an object at which wires end: the sources that command it.
class ActivationCommandTarget final : public BaseObjectComponent {
public:
    const std::vector<Ref<ActivationCommandSource>>& Sources() const { return _sources; }
    int TotalSources() const { return static_cast<int>(_sources.size()); }

    void AddSource(ActivationCommandSource& source) { _sources.emplace_back(source); }

    /// Removes one entry, even that of a source that has been destroyed.
    void RemoveSource(const Ref<ActivationCommandSource>& source);
    void AddTargetToAllSources(IActivatable& target) const;

private:
    std::vector<Ref<ActivationCommandSource>> _sources;
};

}  // namespace plonx
