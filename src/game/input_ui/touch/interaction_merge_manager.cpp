/*
 * Holds the running gestures as one set of bits and the blocked functions as another. Each change
 * is stored before its event fires, so a listener that asks back sees the new state.
 */
#include "game/input_ui/touch/interaction_merge_manager.h"

#include <algorithm>

namespace plonx {

namespace {

std::uint32_t BitOf(InteractionCode code) {
    // Codes are positions, not masks: `Selection` is 4, so its bit is 16. A code must stay below
    // 32 to fit.
    return 1u << static_cast<int>(code);
}

}  // namespace

void InteractionMergeManager::AddAction(InteractionCode code) {
    _providedInteraction |= BitOf(code);
    OnActionStarted.Fire(code);
}

void InteractionMergeManager::EndAction(InteractionCode code) {
    _providedInteraction &= ~BitOf(code);
    OnActionEnded.Fire(code);
}

bool InteractionMergeManager::HasInteractionKeys(std::initializer_list<InteractionCode> codes) const {
    return std::ranges::any_of(codes,
                               [this](InteractionCode code) { return (_providedInteraction & BitOf(code)) != 0; });
}

void InteractionMergeManager::SetFunctionBlock(FunctionBlockersFlags flags) {
    _functionBlockersFlags = flags;
    OnFunctionBlockersChanged.Fire(flags);
}

bool InteractionMergeManager::HasBlock(FunctionBlockersFlags flags) const {
    // These flags are masks already, so one shared bit is enough: asking for 9 when 8 is set gives
    // true. Asking for `None` gives false.
    return (static_cast<int>(_functionBlockersFlags) & static_cast<int>(flags)) != 0;
}

}  // namespace plonx
