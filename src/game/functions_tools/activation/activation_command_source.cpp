/*
 * Keeps both ends of the command wires as lists of references, and switches a source's targets on
 * request. An entry may repeat, and a removal takes out the first match alone, so what another
 * wire has added stays in place.
 */
#include "game/functions_tools/activation/activation_command_source.h"

#include <algorithm>

namespace plonx {

namespace {

template <class List, class Entry>
void EraseFirst(List& list, const Entry& entry) {
    if (const auto found = std::find(list.begin(), list.end(), entry); found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

void ActivationCommandSource::AddTarget(IActivatable& target) {
    // A source is switchable itself, so a wire that lists all the switchable parts of an object
    // can offer a source to itself.
    if (&target != this) {
        _targets.emplace_back(target);
    }
}

void ActivationCommandSource::RemoveTarget(const IActivatable& target) {
    EraseFirst(_targets, &target);
}

bool ActivationCommandSource::IsTargetConnected(const IActivatable& target) const {
    return std::find(_targets.begin(), _targets.end(), &target) != _targets.end();
}

// A target may blow up, and take its wire out of the list.
void ActivationCommandSource::ActivateTargets() const {
    for (const Ref<IActivatable>& target : std::vector(_targets)) {
        // An earlier target in this pass may have destroyed this one, and the copied list still
        // names it.
        if (target) {
            target->ChangeActivatedState(!target->IsActivated());
        }
    }
}

void ActivationCommandTarget::RemoveSource(const Ref<ActivationCommandSource>& source) {
    EraseFirst(_sources, source);
}

// For a part that joins an object after its wires: a source that is listed twice gets the part
// twice, one entry for each wire.
void ActivationCommandTarget::AddTargetToAllSources(IActivatable& target) const {
    for (const Ref<ActivationCommandSource>& source : _sources) {
        if (source) {
            source->AddTarget(target);
        }
    }
}

}  // namespace plonx
