/*
 * Runs a hover's commands on arrival and undoes them on leaving, both in insertion order.
 */
#include "game/input_ui/focus/hover_data.h"

namespace plonx {

void HoverData::Apply() const {
    for (const auto& command : _commands) {
        command->Do();
    }
}

void HoverData::Discard() const {
    for (const auto& command : _commands) {
        command->Undo();
    }
}

}  // namespace plonx
