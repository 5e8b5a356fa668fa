#pragma once

#include "game/input_ui/touch/intersection_handler.h"
#include "game/objects/catalogue/object_data.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class ObjectsSpawner;

namespace legacy {

/// An entry of the older spawn menu. Holding a finger on it places its object, which follows that finger as a ghost.
class Item final : public Component {
public:
    /// How much fainter a ghost is drawn.
    static constexpr float GhostAlphaLoss = 0.7f;

    Ref<UiImage> Image;
    Ref<UiText> Name;

    void Initialize(ObjectDataContainerPtr data, Camera& sceneCamera, IntersectionHandler& intersectionHandler,
                    ObjectsSpawner& objectsSpawner);

private:
    static void SetActivityOfItem(const Node& node, bool active);

    bool IsUnderFinger(const IntersectionsData& intersections) const;
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnFingerHold(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnPointerMoveIntersectionsData(const InputDataPtr& finger, const IntersectionsData& intersections) const;
    void OnFingerUp();

    ObjectDataContainerPtr _cashedDataContainer;
    Ref<Camera> _camera;
    ObjectsSpawner* _objectsSpawner = nullptr;
    Ref<Node> _spawnedItem;
    /// The finger landed on this item.
    bool _isMine = false;
    /// It is placing an object.
    bool _isPressed = false;
};

}  // namespace legacy

}  // namespace plonx
