/*
 * Shows short texts that explain gestures, in three independent components. The first fades a
 * caption on a list entry after a double click, and keeps it visible from the start where a red
 * dot is showing. The second raises a label above an object menu entry on a long press and hides
 * it when the finger is lifted. The third follows a library drag through bus signals, placing a
 * panel beside the pointer at a distance measured from the dragged object's colliders.
 */
#include "game/tutorial/hints/gesture_hints.h"

#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/clip_mask.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/the.h"
#include "game/hud/library/library_item_view_model.h"
#include "game/hud/library/list_view_item_drag_preview.h"
#include "game/hud/object_menu/object_menu_view_model.h"
#include "game/input_ui/drag/drag_event_args.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/dragging/drag_ragdoll.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/handlers/tutorial_waits.h"

namespace plonx {
namespace {
// Multiplied by the text's own alpha, so the backing fades with it: text at 0.5 gives a backing of
// 0.425, and clear text hides both.
constexpr float BackingAlpha = 0.85f;
}

const std::map<MainListViewItem, std::string>& GestureHintComponent::HintTexts() {
    return Once([] {
        return std::map<MainListViewItem, std::string>{{MainListViewItem::Library, "DRAG & DROP"},
                                                       {MainListViewItem::Tools, "TAP"}};
    });
}

void GestureHintComponent::Start() {
    _redDotComponent = GetNode().GetComponentInChildren<RedDotPlacement>();
    _item = GetNode().GetComponentInParent<ListViewItem>();
    if (const auto text = HintTexts().find(hintType); text != HintTexts().end()) {
        gestureHintText->SetText(text->second);
    }
    gestureHintText->Color = EnableHint() ? _textColor : _textColorClear;
    if (_backing) {
        _backing->Color = _backing->Color.WithAlpha(gestureHintText->Color.A * BackingAlpha);
    }
    if (_item) {
        _item->DoubleClicked.Subscribe(this, &GestureHintComponent::EnableGestureHint);
    }
    // Runs on beside the component, toggling the text's and the backing's nodes, while the fades
    // change only their colours. The two therefore do not overwrite each other.
    WatchTopEdge();
}

// Tells whether the red dot is visible. While it is, the caption was either shown by `Start` or is
// left alone by `EnableGestureHint`.
bool GestureHintComponent::EnableHint() const {
    return _redDotComponent && _redDotComponent->IsVisibleDot();
}

void GestureHintComponent::EnableGestureHint() {
    if (EnableHint()) {
        return;
    }
    // Without the stop, the earlier run would still reach its fade-out and cut the new hint short.
    _hint.Stop();
    _hint = ShowHint();
}

void GestureHintComponent::TweenTo(Color color, float seconds) const {
    TweenColor(*gestureHintText, color, seconds);
    if (_backing) {
        TweenColor(*_backing, _backing->Color.WithAlpha(color.A * BackingAlpha), seconds);
    }
}

// The first fade is not awaited, so `_delayTime` counts from its start. With a delay of 3 seconds,
// the text is full after 1, begins to fade at 3 and is gone at 4.
Routine GestureHintComponent::ShowHint() {
    TweenTo(_textColor, 1);
    co_await RealSeconds(_delayTime);
    TweenTo(_textColorClear, 1);
}

bool GestureHintComponent::IsBelowTop() const {
    return UiRect::Of(GetNode()).ScreenBounds().Center().y <= hideForTopPosition;
}

Routine GestureHintComponent::WatchTopEdge() {
    for (;;) {
        const bool shown = IsBelowTop();
        gestureHintText->GetNode().SetActive(shown);
        if (_backing) {
            _backing->GetNode().SetActive(shown);
        }
        // Resumes only when the answer differs from the one just applied, so the nodes are
        // switched on a crossing and not on each frame.
        co_await Until([this, shown] { return IsBelowTop() != shown; });
    }
}

void GestureHintObjectComponent::Start() {
    _listViewItem = GetNode().GetComponentInParent<ListViewItem>();
    gestureHintPanel->SetActive(false);
    // Out of the list's clipping, so that it shows above the strip; it goes with the entry.
    Node* outermost = nullptr;
    // Climbs all the way up without stopping at the first mask, since with nested masks the label
    // would still be clipped by an outer one. With no mask above, the panel stays where it is.
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->GetComponent<ClipMask>()) {
            outermost = node;
        }
    }
    if (outermost && outermost->Parent()) {
        gestureHintPanel->SetParent(outermost->Parent());
    }
    if (_listViewItem) {
        _listViewItem->LongPressed.Subscribe(this, &GestureHintObjectComponent::EnableGestureHint);
    }
}

// Sets the text for toggles, plain entries and folders, but runs the label only for a toggle that
// is off. `_buttonMode` is replaced on each press, becoming null for other kinds, and
// `AnimationGestureForCheckbox` reads it later.
void GestureHintObjectComponent::EnableGestureHint(const DataRef& dataContext) {
    _buttonMode = dataContext.As<ObjectMenuToggleItemViewModel>();
    if (const auto entry = dataContext.As<ObjectMenuItemViewModel>()) {
        gestureHintText->SetText(_buttonMode ? _buttonMode->GetAlternativeName() : entry->Text());
    } else if (const auto folder = dataContext.As<ObjectMenuButtonViewModel>()) {
        // Indexed by the folder's enum value, so the order here must follow the enum: 1 gives
        // "Layers" and 3 gives "Save".
        static constexpr const char* FolderNames[] = {"None", "Layers", "Animations", "Save"};
        gestureHintText->SetText(FolderNames[static_cast<int>(folder->FunctionDataType)]);
    }
    if (_buttonMode && !_buttonMode->IsActivated()) {
        _label.Stop();
        _label = ShowLabel();
    }
}

// A panel moved out of the list by `Start` no longer dies with this node, so it has to be
// destroyed here. One still directly below the node goes with it.
void GestureHintObjectComponent::OnDestroy() {
    if (gestureHintPanel && gestureHintPanel->Parent() != &GetNode()) {
        gestureHintPanel->Destroy();
    }
}

void GestureHintObjectComponent::PlaceLabel(float height) const {
    // Above the middle of the entry's top edge, wherever the label now hangs.
    const Rect entry = UiRect::Of(GetNode()).ScreenBounds();
    UiRect& label = UiRect::Of(*gestureHintPanel);
    const Node* parent = gestureHintPanel->Parent();
    if (!parent) {
        return;
    }
    const UiRect& layer = UiRect::Of(const_cast<Node&>(*parent));
    const Vec2 top =
        layer.ScreenToLocal({entry.Center().x, std::min(entry.Min.y, entry.Max.y)}) - layer.LocalRect().Center();
    // Both horizontal edges of the entry are converted and the larger local y is taken, so the
    // result is the upper edge whichever way the screen's y runs.
    const float edge = std::max(
        top.y,
        (layer.ScreenToLocal({entry.Center().x, std::max(entry.Min.y, entry.Max.y)}) - layer.LocalRect().Center()).y);
    // With the anchors in the middle of the parent, positions count from its centre, which is why
    // the centre was subtracted above.
    label.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label.SetAnchoredPosition({top.x, edge + height});
    // The bare edge, without the height, is kept so that the callers can set the end of their
    // tween from it.
    _base = edge;
}

Routine GestureHintObjectComponent::ShowLabel() {
    gestureHintPanel->SetActive(true);
    // In the label's own units, which scale with the entry.
    const float rise = Rise;
    PlaceLabel(rise);
    canvasGroup->Alpha = 0;
    TweenAlpha(*canvasGroup, 1, FadeSeconds);
    // The label drifts up by a quarter of `Rise` as it appears. With a `Rise` of 80 and an edge at
    // 40, it goes from 120 to 140.
    TweenAnchoredY(UiRect::Of(*gestureHintPanel), _base + (rise * 1.25f), FadeSeconds);
    co_await Until(NothingIsPressed);
    // Awaited, because switching the panel off at once would make the fade invisible.
    co_await TweenAlpha(*canvasGroup, 0, FadeSeconds).Finished();
    gestureHintPanel->SetActive(false);
}

// Stops the long-press label first, since that routine would otherwise go on to fade out and
// deactivate the same panel. For a toggle that is on, the label starts 100 above the entry's edge
// and ends 135 above it, or 235 when `secondOpen` is set.
void GestureHintObjectComponent::AnimationGestureForCheckbox(bool secondOpen) {
    _label.Stop();
    if (_buttonMode && _buttonMode->IsActivated()) {
        gestureHintPanel->SetActive(true);
        PlaceLabel(100);
        canvasGroup->Alpha = 0;
        TweenAlpha(*canvasGroup, 1, FadeSeconds);
        TweenAnchoredY(UiRect::Of(*gestureHintPanel), _base + (secondOpen ? 235.0f : 135.0f), FadeSeconds);
    } else {
        TweenAlpha(*canvasGroup, 0, FadeSeconds);
    }
}

std::string ObjectHintComponent::KindName(int objectType) {
    switch (static_cast<ObjectType>(objectType)) {
        case ObjectType::Character:
            return "Character";
        case ObjectType::Environment:
            return "Environment";
        case ObjectType::Weapon:
            return "Weapon";
        case ObjectType::ExplosiveObject:
            return "Explosive";
        case ObjectType::ShootableWeapon:
            return "Firearm";
        case ObjectType::MeleeWeapon:
            return "Melee Weapon";
        case ObjectType::CustomConstructions:
            return "Construction";
        default:
            return "Object";
    }
}

void ObjectHintComponent::Awake() {
    panel->SetActive(false);
    if (border) {
        border->SetActive(false);
    }
    The::SignalBus().Subscribe<UiSignals::ObjectHintSignal>(this, &ObjectHintComponent::OnHint);
    The::SignalBus().Subscribe<UiSignals::ObjectHintSignalDisable>(this, &ObjectHintComponent::OnHintEnd);
}

// Converts a screen point into the parent's space and anchors the node to the parent's centre, so
// nodes under different parents can be placed from the same pointer position. A node without a
// parent is left alone.
void ObjectHintComponent::MoveTo(Node& node, Vec2 screenPoint) const {
    UiRect& rect = UiRect::Of(node);
    const Node* parent = node.Parent();
    if (!parent) {
        return;
    }
    const UiRect& parentRect = UiRect::Of(const_cast<Node&>(*parent));
    const Vec2 local = parentRect.ScreenToLocal(screenPoint);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(local - parentRect.LocalRect().Center());
}

void ObjectHintComponent::OnHint(const UiSignals::ObjectHintSignal& hint) {
    panel->SetActive(true);
    if (border && !disableBorderMode) {
        border->SetActive(true);
    }
    const auto item = hint.DragEventArgs ? hint.DragEventArgs->Data.As<LibraryItemViewModel>() : nullptr;
    if (!item || item->SpawnContainer.IsConstruction()) {
        return;
    }
    title->SetText(item->Text);
    // Measures once per drag, as later signals find `setOffset` true. If the carried object could
    // not be measured, the flag stays false and the next signal tries again.
    if (!setOffset) {
        Measure(item->SpawnContainer.Type == ObjectType::Character);
    }
    const Vec2 pointer = The::InputManager().Pointer.Position;
    MoveTo(*panel, pointer + _offset);
    if (border) {
        MoveTo(*border, pointer);
    }
    description->SetText(KindName(static_cast<int>(item->SpawnContainer.Type)));
}

// Derives the panel's distance from the widest collider and the border's scale from the last
// recognised one. Each early return leaves `_offset` and `setOffset` as they were.
void ObjectHintComponent::Measure(bool isCharacter) {
    // What the finger carries: the item's own objects, placed at the drag's start.
    const auto& roots = GetNode().GetScene()->Roots();
    const auto carrier = std::ranges::find(roots, std::string_view(ListViewItemDragPreview::CarrierName), &Node::Name);
    auto* object =
        carrier != roots.end() ? (*carrier)->GetComponentInChildren<ObjectController>(Inactive::Include) : nullptr;
    if (!object) {
        return;
    }
    std::vector<Collider*> colliders;
    if (isCharacter) {
        if (auto* ragdoll = object->GetNode().GetComponentInChildren<RagdollController>(Inactive::Include)) {
            for (const Ref<DragRagdoll>& part : ragdoll->GetAllRagdollPhysicComponent()) {
                // A missing part is pushed as null to keep its place. The casts below skip a null,
                // but the first entry must exist, since the scale is read from it.
                colliders.push_back(part ? part->GetNode().GetComponent<Collider>() : nullptr);
            }
        }
    } else if (auto* physics = object->GetNode().GetComponentInChildren<ObjectsPhysicsController>(Inactive::Include)) {
        for (const Ref<Collider>& collider : physics->GetColliders()) {
            colliders.push_back(collider.Get());
        }
    }
    if (colliders.empty() || !colliders.front()) {
        return;
    }
    const float s = colliders.front()->GetNode().LossyScale().x;
    // Starting at 1 sets a smallest width: a box 0.4 wide still counts as 1.
    float w = 1;
    Vec2 borderScale{1, 1};
    for (const Collider* collider : colliders) {
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            w = std::max(w, box->Size().x);
            borderScale = s * box->Size();
        } else if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) {
            w = std::max(w, 2 * circle->Radius());
            borderScale = Vec2(s * circle->Radius());
        } else if (const auto* polygon = dynamic_cast<const PolygonCollider*>(collider);
                   polygon && !polygon->Points().empty()) {
            // Seeded with the first point and not with zero, so the origin is not drawn into the
            // bounds. Points at x 2 and 5 give a width of 3, not 5.
            Rect bounds{polygon->Points().front(), polygon->Points().front()};
            for (const Vec2 point : polygon->Points()) {
                bounds.Min = glm::min(bounds.Min, point);
                bounds.Max = glm::max(bounds.Max, point);
            }
            w = std::max(w, bounds.Size().x);
            borderScale = s * bounds.Size();
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            w = std::max(w, capsule->Size().x);
            borderScale = s * Vec2(capsule->Size().x / 2, capsule->Size().y + capsule->Size().x);
        }
    }
    if (border) {
        border->SetLocalScale({borderScale.x, borderScale.y, 1});
    }
    // With a scale of 0.5 and a widest collider of 3, the panel stands 150 plus the base offset to
    // the side of the pointer. The height does not depend on the object.
    _offset = {(s * w * 100) + _baseOffset.x, _baseOffset.y};
    setOffset = true;
}

void ObjectHintComponent::OnHintEnd() {
    panel->SetActive(false);
    if (border) {
        border->SetActive(false);
    }
    title->SetText("");
    description->SetText("");
    // Makes the next drag measure its own object instead of keeping this one's offset.
    setOffset = false;
}

}  // namespace plonx
