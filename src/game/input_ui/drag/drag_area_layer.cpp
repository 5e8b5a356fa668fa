/*
 * Runs one drag at a time. DoDrag hangs the preview on this layer and creates the event arguments;
 * each update then moves the preview and tracks the widget under the pointer, until a click-up
 * tries to drop. The events of a drag share one argument object, whose Handled flag is reset
 * before each is raised.
 */
#include "game/input_ui/drag/drag_area_layer.h"

#include "engine/scene/scene.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/windows/windows_manager.h"

namespace plonx {

Ref<DragAreaLayer> DragAreaLayer::Current() {
    return PerRun<Ref<DragAreaLayer>>();
}

void DragAreaLayer::Init() {
    PerRun<Ref<DragAreaLayer>>() = this;
}

bool DragAreaLayer::DoDrag(Object& dragSource, DataRef data, DragPreview preview, DragDropEffects allowedEffects) {
    // A running drag is dropped first. If that is refused, the new drag is turned down and its
    // preview disposed of here, since the layer has not taken it over.
    if (IsDragging() && !Drop()) {
        preview.Dispose();
        return false;
    }
    _preview = preview;
    _dragEventArgs = std::make_shared<DragEventArgs>();
    _dragEventArgs->OriginalSource = dragSource;
    _dragEventArgs->Data = std::move(data);
    _dragEventArgs->AllowedEffects = allowedEffects;

    Node& node = _preview.Widget->GetNode();
    // Taken before the node moves under this layer, so that ProcessEvent can tell when the scene
    // the preview came from is gone.
    _previewScene = node.GetScene();
    node.SetParent(&GetNode(), Keep::LocalPose);
    _preview.Hang();
    PlacePreview();
    node.SetActive(true);
    RaiseOnPreviewAndSource("DragStart");
    return true;
}

bool DragAreaLayer::Drop() {
    if (!IsDragging()) {
        return false;
    }
    RaiseOnTarget("Drop");
    auto* spawner = _preview.Widget ? _preview.Widget->As<ISpawnPreview>() : nullptr;
    // A refusal leaves the drag running: the click-up returns false and the preview goes on
    // following the pointer.
    if (spawner && !spawner->CheckForSpawnPossibility()) {
        return false;
    }
    // Must come before EndDrag, which clears the arguments; Raise does nothing without them.
    RaiseOnPreviewAndSource("DoDrop");
    EndDrag();
    return true;
}

bool DragAreaLayer::ProcessEvent(const InputEvent& event) {
    if (!IsDragging()) {
        return false;
    }
    if (!_previewScene) {
        // The scene was swapped during the drag. The preview has outlived its services and must hear nothing more.
        if (_preview.Widget) {
            _preview.Widget->GetNode().Destroy();
        }
        EndDrag();
        return false;
    }
    if (event.IsClickUp()) {
        return Drop();
    }
    if (event.IsUpdateEvent()) {
        UpdateDrag(event);
    }
    return false;
}

HoverDataPtr DragAreaLayer::ProcessHover(Vec2) {
    return IsDragging() ? DefaultHoverData() : nullptr;
}

void DragAreaLayer::UpdateDrag(const InputEvent& event) {
    PlacePreview();
    // The temporary shared pointer lives to the end of this statement, so the arguments outlast a
    // handler that ends the drag.
    The::SignalBus().Fire(UiSignals::ObjectHintSignal{std::shared_ptr(_dragEventArgs).get()});
    TrackTarget(The::WindowsManager().PointedWidget());
    if (_preview.Widget) {
        _preview.Widget->ProcessEvent(event);
    }
}

void DragAreaLayer::PlacePreview() const {
    if (_preview.Widget) {
        const Vec2 pointer = RectTransform().ScreenToLocal(The::InputManager().Pointer.Position);
        _preview.Widget->GetNode().SetLocalPosition(pointer + _preview.Offset);
    }
}

// Going from widget A to B sends DragLeave to A and DragEnter to B; DragOver follows from the next
// update on. The field has to change between the two, because RaiseOnTarget reads it.
void DragAreaLayer::TrackTarget(const Ref<UIElement>& candidate) {
    if (candidate == _lastFocusedWidget) {
        RaiseOnTarget("DragOver");
        return;
    }
    RaiseOnTarget("DragLeave");
    _lastFocusedWidget = candidate;
    RaiseOnTarget("DragEnter");
}

void DragAreaLayer::EndDrag() {
    _preview.Dispose();
    _lastFocusedWidget = nullptr;
    _dragEventArgs = nullptr;
    The::SignalBus().Fire<UiSignals::ObjectHintSignalDisable>();
}

void DragAreaLayer::Raise(std::string_view name, UIElement* element) const {
    // A local copy keeps the arguments alive if the handler ends the drag.
    const std::shared_ptr<DragEventArgs> args = _dragEventArgs;
    if (args && element) {
        args->Handled = false;
        element->RaiseEvent(name, *args, From::Self);
    }
}

void DragAreaLayer::RaiseOnTarget(std::string_view name) const {
    if (_lastFocusedWidget && _lastFocusedWidget->AllowDrop()) {
        Raise(name, _lastFocusedWidget.Get());
    }
}

void DragAreaLayer::RaiseOnPreviewAndSource(std::string_view name) const {
    auto* source = IsDragging() ? dynamic_cast<UIElement*>(_dragEventArgs->OriginalSource.Get()) : nullptr;
    // A widget that is both preview and source hears the event once, not twice. A source that is
    // no UIElement becomes null here and is passed over by Raise.
    if (_preview.Widget != source) {
        Raise(name, _preview.Widget.Get());
    }
    Raise(name, source);
}

bool DragDrop::DoDragDrop(Object* dragSource, DataRef data, DragPreview preview, DragDropEffects allowedEffects) {
    if (!dragSource) {
        throw std::invalid_argument("dragSource");
    }
    if (!preview.Widget) {
        throw std::invalid_argument("preview");
    }
    return DragAreaLayer::Current()->DoDrag(*dragSource, std::move(data), preview, allowedEffects);
}

}  // namespace plonx
