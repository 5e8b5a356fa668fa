/*
 * Carries library items from the start of a drag to the drop, and supplies the drag picture and
 * the drop target. The start creates a carrier node, spawns the objects, gathers them around the
 * carrier's origin and makes them inactive ghosts. Each update event then moves the carrier to the
 * pointer, which moves everything under it. The drop activates the objects, detaches them,
 * destroys the carrier and notifies whatever can be dragged. The lists filled at the start are
 * what the later steps work on, so spawning must come before gathering, and gathering before the
 * rest.
 */
#include "game/hud/library/list_view_item_drag_preview.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/ads/availability/object_availability_service.h"
#include "game/ads/consumables/not_enough_items_popup.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"
#include "game/common/the.h"
#include "game/common/utilities/vector3_extensions.h"
#include "game/input_ui/drag/drag_event_args.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/component_factory.h"
#include "game/objects/spawning/object_on_spawn_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/dragging/drag_and_drop.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/services/debug/debug_options.h"

namespace plonx {

namespace {

// A screen position. SetContainerPosition turns it into a place in the world.
Vec2 PointerPosition() {
    return The::InputManager().Pointer.Position;
}

}  // namespace

ListViewItemDragPreview::ListViewItemDragPreview() {
    Handles("OnDragStart", &ListViewItemDragPreview::OnDragStart);
    Handles("OnDoDrop", &ListViewItemDragPreview::OnDoDrop);
}

bool ListViewItemDragPreview::ProcessEvent(const InputEvent& inputEvent) {
    // The ghosts are switched off again on each update, not just once at the start. The event goes
    // on to the base class in either case.
    if (inputEvent.IsUpdateEvent()) {
        SetContainerPosition();
        SetActivity(false);
    }
    return ContentControl::ProcessEvent(inputEvent);
}

bool ListViewItemDragPreview::CheckForSpawnPossibility() {
    // Under any other setting the overlaps are not even checked. Under BlockSpawn a single
    // overlapping ghost is enough to forbid the drop, and an empty list allows it.
    return DebugOptions::Current().OnSpawnOverlapSolvingType != OnSpawnOverlapSolvingType::BlockSpawn ||
           std::ranges::none_of(_onSpawnController,
                                [](const auto& ghost) { return ghost && ghost->CheckForOverlap(); });
}

void ListViewItemDragPreview::Construct(Container& container) {
    container.Fill(_componentFactory, _objectsSpawner);
    // May be null, and then no construction counts as blocked.
    _objectAvailabilityService = container.TryResolve<ObjectAvailabilityService>();
    _windowsController = container.TryResolve<OnSceneWindowsController>();
    _sceneCamera = container.Resolve<Camera>();
    _location = container.GetScene();
}

void ListViewItemDragPreview::OnDragStart(UIElement& /*sender*/, DragEventArgs& e) {
    const auto item = e.Data.As<LibraryItemViewModel>();
    // Data of another kind is left unhandled.
    if (!item) {
        return;
    }
    Errors::Guard("the start of a drag", [&] {
        _container = _location->AddRoot(CarrierName, SpawnContainer::StartPosition);
        Spawn(item->SpawnContainer);
        GatherInContainer();
        if (item->IsFlip()) {
            FlipSpawnedObject();
        }
        SetActivity(false);
        BringToFront();
        SetContainerPosition();
        // Set last, so a step above that throws leaves the event unhandled.
        e.Handled = true;
    });
}

void ListViewItemDragPreview::Spawn(const SpawnContainer& what) {
    if (what.IsConstruction()) {
        // Null entries are what the catalogue lacks, such as joints, and are always there.
        const bool isBlocked =
            _objectAvailabilityService && std::ranges::any_of(what.SpawnCollection(), [this](const auto& object) {
                const auto status = _objectAvailabilityService->GetObjectAvailabilityStatus(object.get());
                // Blocked means that any flag other than IsConsumable is set. No flags, or
                // IsConsumable alone, gives IsConsumable after the "or" and passes; IsConsumable
                // with another flag differs and blocks. Limited uses are thus no obstacle at this
                // point.
                return (status | AvailabilityParams::IsConsumable) != AvailabilityParams::IsConsumable;
            });
        std::vector<Ref<ObjectController>> spawned;
        // A blocked construction is not even tried, as the "or" stops there. One blocked object
        // holds back the whole construction, and the popup is shown instead.
        if (isBlocked || !_objectsSpawner->TryToSpawnObjectsFromModels(what.GetClonedRecoverCollection(),
                                                                       TrackerIdType::KeepJustForInitialization,
                                                                       spawned, true, "Custom Constructions Spawn")) {
            ShowLockedDependencies(RunOwner(), _windowsController, what.SpawnCollection(),
                                   "THIS MOD CONTAINS ITEMS YOU CAN'T USE YET");
            return;
        }
        for (const Ref<ObjectController>& object : spawned) {
            _spawnedItems.emplace_back(object->GetNode());
        }
        return;
    }
    // A catalogue object's collection has exactly one entry, so this runs once.
    for (const auto& entry : what.SpawnCollection()) {
        const ObjectController* object = _objectsSpawner->TryToSpawnByObjectData(
            entry, {.ConsumeObject = true, .AnalyticsPlacement = "Object Spawn"});
        // On failure the popup is shown and nothing is added to _spawnedItems, so the later loops
        // have nothing to carry.
        if (!object) {
            ShowNotEnoughItems(Ref<OnSceneWindowsController>(_windowsController), entry);
            return;
        }
        _spawnedItems.emplace_back(object->GetNode());
    }
}

void ListViewItemDragPreview::GatherInContainer() {
    // A character's root stays where the character was made, and its body may have gone far from there.
    std::vector<Ref<Node>> bodies;
    for (const Ref<Node>& item : _spawnedItems) {
        const auto* ragdoll = item->GetComponent<RagdollController>();
        bodies.push_back(ragdoll ? Ref(ragdoll->GetFollowPoint()) : item);
    }
    // The centre comes from the bodies, but the nodes moved below are the roots, so a character is
    // centred by its follow point.
    const Vec2 center = Vector3Extensions::GetObjectsCenter(bodies);
    for (const Ref<Node>& item : _spawnedItems) {
        // What has a parent already, as a held weapon has, travels with that.
        if (!item->Parent()) {
            item->SetParent(_container.Get());
            // Turns the place into an offset from the centre, which puts the middle of the group
            // under the pointer. Two objects at x 2 and 6 have their centre at 4 and get -2 and 2.
            // The parent is set first because a local position is relative to it.
            item->SetLocalPosition(item->Position() - center);
        }
        _onSpawnController.emplace_back(_componentFactory->InstantiateComponent<ObjectOnSpawnController>(*item));
    }
    // A second pass, so that each item has its place and its ghost before any drag is set up.
    // Items without an IDragAndDrop are simply carried.
    for (const Ref<Node>& item : _spawnedItems) {
        if (auto* dragged = item->GetComponentInChildren<IDragAndDrop>()) {
            _cachedDragAndDropObject.emplace_back(dragged);
            dragged->SetupDrag(PointerPosition());
        }
    }
}

void ListViewItemDragPreview::FlipSpawnedObject() const {
    for (const Ref<Node>& item : _spawnedItems) {
        if (auto* ragdoll = item->GetComponent<RagdollFlipper>()) {
            // A ragdoll turns itself over by its own flipper; anything else is mirrored by its
            // scale, so (2, 2, 1) becomes (-2, 2, 1).
            ragdoll->Flip();
        } else {
            item->SetLocalScale(item->LocalScale() * Vec3(-1, 1, 1));
        }
    }
}

void ListViewItemDragPreview::BringToFront() const {
    std::vector<ObjectRenderLayersController*> stack;
    for (const Ref<Node>& item : _spawnedItems) {
        if (auto* layers = item->GetComponent<ObjectRenderLayersController>()) {
            stack.push_back(layers);
        }
    }
    // Sent to the front in ascending order, the last one ends on top, so the objects keep their
    // order among themselves. Orders 5, 2 and 9 are sent as 2, 5, 9. Equal orders stay in the
    // sequence they were spawned in.
    std::ranges::stable_sort(stack, {}, &ObjectRenderLayersController::Order);
    std::ranges::for_each(stack, &ObjectRenderLayersController::SendToFront);
}

void ListViewItemDragPreview::OnDoDrop(UIElement& /*sender*/, DragEventArgs& e) {
    Errors::Guard("a drop", [this] { Release(); });
    // Comes after the release, which still needs the carrier and the lists.
    Dispose();
    e.Handled = true;
}

void ListViewItemDragPreview::Release() {
    // The last move to the pointer. Once detached, the objects no longer follow the carrier.
    SetContainerPosition();
    SetActivity(true);
    // Loops over a copy, because detaching a child changes the carrier's own list. Children still
    // attached would be destroyed with the carrier.
    for (Node* child : std::vector(_container->Children())) {
        child->SetParent(nullptr);
    }
    _container->Destroy();
    // Told last, when the objects are active and free of the carrier.
    for (const Ref<IDragAndDrop>& dragged : _cachedDragAndDropObject) {
        if (dragged) {
            dragged->OnDrop();
        }
    }
}

void ListViewItemDragPreview::SetContainerPosition() const {
    // Update events can arrive before a drag has created the carrier.
    if (_container) {
        _container->SetPosition(_sceneCamera->ScreenToWorld(PointerPosition()));
    }
}

void ListViewItemDragPreview::SetActivity(bool isActive) const {
    for (const Ref<ObjectOnSpawnController>& ghost : _onSpawnController) {
        if (ghost) {
            ghost->SetActivityOfItem(isActive);
        }
    }
}

// Takes the sprite and the mirroring from the model, just as the cell does, so the two look alike.
void LibraryDragPreviewItem::Show(const LibraryItemViewModel& model) {
    Image->Sprite = model.Sprite;
    SetMirrored(*Image, model.IsFlip());
}

GameDropArea::GameDropArea() {
    Handles("OnDrop", &GameDropArea::OnDrop);
}

void GameDropArea::OnDrop(UIElement& /*sender*/, DragEventArgs& e) {
    // The "or" keeps a mark set earlier, and data of another kind adds none.
    e.Handled |= e.Data.As<LibraryItemViewModel>() != nullptr;
}

}  // namespace plonx
