#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/common/prelude.h"

namespace plonx {

/// A scroll view that code and its bars can move, but a finger cannot.
class CustomScrollRect final : public ScrollView {
public:
    void OnBeginDrag(const PointerEvent&) override { Log::Info("CustomScrollRect ignores a drag"); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
};

}  // namespace plonx
