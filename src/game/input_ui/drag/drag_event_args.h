#pragma once

#include "game/input_ui/widgets/data_ref.h"
#include "game/input_ui/widgets/routed_event_args.h"

namespace plonx {

enum class DragDropEffects { None = 0, Copy = 1, Move = 2, Link = 4 };

/// The arguments of "DragStart", "DragEnter", "DragOver", "DragLeave", "Drop" and "DoDrop": one record for a drag.
struct DragEventArgs : RoutedEventArgs {
    /// What the drag came from, usually a list cell.
    Ref<Object> OriginalSource;
    /// What is dragged, usually that cell's view model.
    DataRef Data;
    DragDropEffects AllowedEffects = DragDropEffects::None;
    /// For the handlers' own use.
    DragDropEffects Effects = DragDropEffects::None;
};

/// For a drag source that wants to show what a drop would do.
struct GiveFeedbackEventArgs : RoutedEventArgs {
    Ref<Object> OriginalSource;
    DragDropEffects Effects = DragDropEffects::None;
};

}  // namespace plonx
