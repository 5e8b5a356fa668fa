#pragma once

#include <memory>
#include <string_view>

#include "game/input_ui/drag/drag_event_args.h"
#include "game/input_ui/drag/drag_preview.h"
#include "game/input_ui/windows/window.h"

namespace plonx {

/// The application-wide window that runs one drag at a time. It moves the preview with the pointer, takes the hover,
/// and raises the drag's events: "DragStart" and "DoDrop" on the preview and then on the source; "DragEnter",
/// "DragOver", "DragLeave" and "Drop" on the pointed widget, if that allows drops.
class DragAreaLayer final : public Window, public IInit {
public:
    /// An element with an image, for the preview of a sprite.
    TemplatePtr DragPreviewWidget;

    /// The layer that was initialised last.
    static Ref<DragAreaLayer> Current();

    bool IsDragging() const { return _dragEventArgs != nullptr; }
    /// Drops a running drag first. If that is refused it goes on, and this one is disposed and returns false.
    bool DoDrag(Object& dragSource, DataRef data, DragPreview preview, DragDropEffects allowedEffects);
    /// False when the preview refuses, and the drag goes on until the next release.
    bool Drop();

    void Init() override;
    bool ProcessEvent(const InputEvent& event) override;
    HoverDataPtr ProcessHover(Vec2 position) override;

private:
    void UpdateDrag(const InputEvent& event);
    void PlacePreview() const;
    void TrackTarget(const Ref<UIElement>& candidate);
    void EndDrag();

    void Raise(std::string_view name, UIElement* element) const;
    void RaiseOnTarget(std::string_view name) const;
    void RaiseOnPreviewAndSource(std::string_view name) const;

    /// Shared, because a handler may end the drag while it is being raised.
    std::shared_ptr<DragEventArgs> _dragEventArgs;
    DragPreview _preview;
    /// The scene whose services the preview was given.
    Ref<Scene> _previewScene;
    Ref<UIElement> _lastFocusedWidget;
};

/// Starts drags on the current layer.
class DragDrop {
public:
    /// Returns whether the drag began. Throws `std::invalid_argument` without a source or a preview.
    static bool DoDragDrop(Object* dragSource, DataRef data, DragPreview preview, DragDropEffects allowedEffects);
};

}  // namespace plonx
