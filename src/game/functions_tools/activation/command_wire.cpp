/*
 * Links two objects so that the first commands the switchable parts of the second, and then ties
 * them with a rope. Setting up a connection creates a CommandLink, which finds or adds the source
 * and target components at the two roots and enters the parts in them. When either end of the wire
 * asks to be destroyed, the link takes those entries out again and removes a component that is
 * left with none. The tool service checks beforehand whether the wire would add anything.
 */
#include "game/functions_tools/activation/command_wire.h"

#include "game/functions_tools/activation/activation_command_source.h"
#include "game/functions_tools/joints/controllers/connecting_tool_controller.h"

namespace plonx {

namespace {

const SavedType<CommandWireToolConnectionStrategy> CommandWireType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.CommandWireToolConnectionStrategy");

/// One that is to go at the end of this frame is of no use to a new wire.
template <class Part>
Part* FindLasting(BaseComponentsKeeper& root) {
    for (Part* part : root.GetAllComponentsOfType<Part>(false)) {
        if (!part->IsBeingDestroyed()) {
            return part;
        }
    }
    return nullptr;
}

ActivationCommandSource& GetOrAddActivationCommandSource(BaseComponentsKeeper& root) {
    if (auto* source = FindLasting<ActivationCommandSource>(root)) {
        return *source;
    }
    auto& source = root.GetNode().AddComponent<ActivationCommandSource>();
    // The new source is a switchable part of this object too, so the wires that end here already
    // must list it, as they would if it had been there before them. Breaking such a wire removes
    // one entry for each part, this one included.
    if (const auto* target = FindLasting<ActivationCommandTarget>(root)) {
        target->AddTargetToAllSources(source);
    }
    return source;
}

/// The entries that one wire has in the source at its start and in the target at its end.
class CommandLink {
public:
    CommandLink(BaseComponentsKeeper& masterRoot, BaseComponentsKeeper& slaveRoot)
        : _source(GetOrAddActivationCommandSource(masterRoot)),
          _target(FindLasting<ActivationCommandTarget>(slaveRoot)) {
        // The source exists by now, so when both roots are the same object it turns up among the
        // parts, and AddTarget leaves it out.
        AddTargetToCommandSource(slaveRoot);
        AddSourceToTarget(slaveRoot);
    }

    /// Only the first call counts: a second would take another wire's entries.
    void OnLinkBroken() {
        // Both fields are emptied before any work is done, which is how a second call, from the
        // wire's other end, finds nothing to remove.
        const Ref<ActivationCommandSource> source = std::exchange(_source, nullptr);
        ActivationCommandTarget* target = std::exchange(_target, nullptr).Get();
        if (target) {
            CleanTargetLink(source, *target);
        }
        // The count is read after the cleaning above, which takes out this wire's entries. Zero
        // then means that no part is listed here for any other wire.
        if (source && source->TotalTargets() == 0) {
            source->Destroy();
        }
    }

private:
    void AddTargetToCommandSource(BaseComponentsKeeper& slaveRoot) const {
        for (IActivatable* part : slaveRoot.GetAllComponentsOfType<IActivatable>(false)) {
            _source->AddTarget(*part);
        }
    }

    void AddSourceToTarget(BaseComponentsKeeper& slaveRoot) {
        // One target component serves all the wires that end at this object; its list of sources
        // tells them apart by count.
        if (!_target) {
            _target = slaveRoot.GetNode().AddComponent<ActivationCommandTarget>();
        }
        _target->AddSource(*_source);
    }

    static void CleanTargetLink(const Ref<ActivationCommandSource>& source, ActivationCommandTarget& target) {
        if (source && target.Keeper()) {
            // Mirrors AddTargetToCommandSource, with one entry removed for each part. A part that
            // two wires have listed has two entries, and keeps one when the first wire breaks.
            for (const IActivatable* part : target.Keeper()->GetAllComponentsOfType<IActivatable>(false)) {
                source->RemoveTarget(*part);
            }
        }
        // This runs even when the source is gone, because its entry would keep the count above
        // zero and the component in place.
        target.RemoveSource(source);
        if (target.TotalSources() == 0) {
            target.Destroy();
        }
    }

    Ref<ActivationCommandSource> _source;
    Ref<ActivationCommandTarget> _target;
};

bool IsTargetAWire(const ConnectingToolPoint& point) {
    return point.GetNode().GetComponent<ConnectingToolController>() != nullptr;
}

// The first switchable part that is found stands for the whole object, since a wire lists all of
// its parts at once. The answer is also true when the master has no source yet, or the slave has
// nothing to switch.
bool IsNoCommandSourceOrSlaveAlreadyNotConnected(BaseComponentsKeeper& master, BaseComponentsKeeper& slave) {
    const auto* source = master.TryToGetFirstComponentOfTypeInRoot<ActivationCommandSource>(false);
    const auto* commanded = slave.TryToGetFirstComponentOfTypeInRoot<IActivatable>(true);
    return !source || !commanded || !source->IsTargetConnected(*commanded);
}

}  // namespace

void CommandWireToolConnectionStrategy::TryToSetupConnection(const AbstractSpawnableToolData& spawnableToolData,
                                                             ConnectingToolPoint& masterPoint,
                                                             ConnectingToolPoint& slavePoint,
                                                             float distanceBetweenPoints,
                                                             ObjectGrouperService& grouperService) const {
    if (masterPoint.Keeper() && slavePoint.Keeper()) {
        // The handlers at the two ends share the link, so it lives for as long as one of them is
        // still subscribed.
        const auto link =
            std::make_shared<CommandLink>(masterPoint.Keeper()->GetRoot(), slavePoint.Keeper()->GetRoot());
        for (ConnectingToolPoint* point : {&masterPoint, &slavePoint}) {
            point->OnDestroyRequested.Subscribe(point, [link] { link->OnLinkBroken(); });
        }
    }
    // The rope is made in either case, even when an end has no keeper and so gets no command link.
    RopeToolConnectionStrategy::TryToSetupConnection(spawnableToolData, masterPoint, slavePoint, distanceBetweenPoints,
                                                     grouperService);
}

bool CommandWireToolService::CanAddLinkWithTarget(ConnectingToolPoint& masterPoint,
                                                  ConnectingToolPoint& slavePoint) const {
    return masterPoint.Keeper() && slavePoint.Keeper() && !IsTargetAWire(masterPoint) && !IsTargetAWire(slavePoint) &&
           IsNoCommandSourceOrSlaveAlreadyNotConnected(*masterPoint.Keeper(), *slavePoint.Keeper());
}

}  // namespace plonx
