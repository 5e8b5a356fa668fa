#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderers/renderer.h"
#include "engine/ui/text/text_block.h"

namespace engine {

/// Text in the world, sorted among the sprites. It never reads tags.
class WorldText final : public Renderer {
public:
    /// Sizes are in world units.
    TextStyle Style{.Size = 0.12f, .Wrap = false};
    engine::Color Color{1, 1, 1, 1};
    /// A rim that keeps it legible on any background; none while transparent.
    engine::Color OutlineColor{0, 0, 0, 0};
    /// The box, centred on the node, that the text is aligned and wrapped in.
    Vec2 BoxSize{};

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& transform, const engine::Material& material) override;

private:
    const TextLayout& Layout() const;

    std::string _text;
    mutable TextBlock _block;
};

}  // namespace engine
