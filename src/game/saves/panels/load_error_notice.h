#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace plonx {

/// Tells the player when a save has not been loaded whole, which would otherwise look as if less had been saved.
class LoadErrorNotice final : public Component {
public:
    TemplatePtr PopupPrefab;

    /// Opens the "Load error" popup on the canvas that holds the node.
    static void Show(const TemplatePtr& popupPrefab, Node& within, std::string_view reason);

private:
    void Construct(Container& container) override;
};

}  // namespace plonx
