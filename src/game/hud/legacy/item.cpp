/*
 * Follows one press from touch to placement: the down report records whether this item was hit,
 * the hold report spawns the object as a faded body that does not simulate, moves carry it along,
 * and the up report makes it solid again. `_isMine` and `_isPressed` carry the state between these
 * reports, and `_spawnedItem` is set only between a successful spawn and the release.
 */
#include "game/hud/legacy/item.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx::legacy {

void Item::Initialize(ObjectDataContainerPtr data, Camera& sceneCamera, IntersectionHandler& intersectionHandler,
                      ObjectsSpawner& objectsSpawner) {
    // The move leaves the parameter empty, so the lines below must read the member.
    _cashedDataContainer = std::move(data);
    _camera = sceneCamera;
    _objectsSpawner = &objectsSpawner;
    Image->Sprite = _cashedDataContainer->ObjectData->Image;
    Name->SetText(_cashedDataContainer->ObjectData->Name);

    intersectionHandler.OnPointerDownIntersectionsData.Resubscribe(this, &Item::OnPointerDown);
    intersectionHandler.OnPointerHoldIntersectionsData.Resubscribe(this, &Item::OnFingerHold);
    intersectionHandler.OnPointerMoveIntersectionsData.Resubscribe(this, &Item::OnPointerMoveIntersectionsData);
    intersectionHandler.OnPointerUpIntersectionsData.Resubscribe(this, &Item::OnFingerUp);
}

// The fade is added to each sprite's own alpha, so a sprite at 1 drops to 0.3 and comes back to 1.
// Calls must therefore alternate: false first, then true, once each per object.
void Item::SetActivityOfItem(const Node& node, bool active) {
    for (Body* body : node.GetComponentsInChildren<Body>()) {
        body->SetSimulated(active);
    }
    for (SpriteRenderer* sprite : node.GetComponentsInChildren<SpriteRenderer>()) {
        sprite->Color.A += active ? GhostAlphaLoss : -GhostAlphaLoss;
    }
}

bool Item::IsUnderFinger(const IntersectionsData& intersections) const {
    return std::ranges::any_of(intersections.Objects, [this](const Ref<Node>& node) { return node == &GetNode(); });
}

void Item::OnPointerDown(const InputDataPtr& /*finger*/, const IntersectionsData& intersections) {
    _isMine = IsUnderFinger(intersections);
}

void Item::OnFingerHold(const InputDataPtr& /*finger*/, const IntersectionsData& intersections) {
    // A resting finger is reported again and again, and must not leave a trail of ghosts.
    if (!_isMine || _isPressed || !IsUnderFinger(intersections)) {
        return;
    }
    // Set before the spawn is tried, so a spawn that yields nothing is not repeated until the
    // finger lifts and holds again.
    _isPressed = true;
    if (const ObjectController* object = _objectsSpawner->TryToSpawnByObjectData(_cashedDataContainer->ObjectData)) {
        _spawnedItem = object->GetNode();
        SetActivityOfItem(*_spawnedItem, false);
    }
}

void Item::OnPointerMoveIntersectionsData(const InputDataPtr& finger,
                                          const IntersectionsData& /*intersections*/) const {
    if (_spawnedItem) {
        _spawnedItem->SetPosition(_camera->ScreenToWorld(finger->TouchPosition()));
    }
}

void Item::OnFingerUp() {
    // A tap that never became a hold ends here; the `_isMine` it leaves behind is overwritten by
    // the next down report.
    if (!std::exchange(_isPressed, false)) {
        return;
    }
    _isMine = false;
    // Null when the spawn yielded nothing, in which case there is no ghost to restore.
    if (const Ref<Node> placed = std::exchange(_spawnedItem, nullptr)) {
        SetActivityOfItem(*placed, true);
    }
}

}  // namespace plonx::legacy
