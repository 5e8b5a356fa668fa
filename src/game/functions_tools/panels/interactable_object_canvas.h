#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/common/prelude.h"
#include "game/objects/geometry/enum_direction.h"

namespace engine {
class Camera;
class Canvas;
class UiRect;
}  // namespace engine

namespace plonx {

class CameraZoom;
class ComponentFactory;
class InteractableObject;
class ObjectFunctionPanel;
class SpawnableObjectBounds;

/// What the canvas is fitted over: nothing, the target's own sprite, or all sprites of the object.
enum class InteractableObjectCanvasUpdateBoundsType { None = 0, TargetBounds = 1, SummaryBounds = 2 };

/// How the canvas follows an object.
struct CanvasFit {
    InteractableObjectCanvasUpdateBoundsType BoundsType = InteractableObjectCanvasUpdateBoundsType::SummaryBounds;
    /// Follows the first interactable part of the whole object, in place of the given one.
    bool RootTarget = false;
    bool RotateWithObject = true;
    /// Takes the parts that it needs from the root of the object, and not from the target's own keeper.
    bool OnRoot = true;
};

/// Keeps a rectangle of the screen over an object. The panels of the functions lie in it, one at a time.
class InteractableObjectCanvas final : public Component {
public:
    Ref<UiRect> BaseRectTransform;
    /// Inside the other. It grows as the player zooms in.
    Ref<UiRect> ScalableRectTransform;
    Ref<Canvas> RootCanvas;

    /// The panel that is using it, if any.
    Ref<ObjectFunctionPanel> ShownPanel;

    /// The rectangle has been fitted for this frame.
    Event<> OnFitted;

    void Enable(InteractableObject& interactableObject, const CanvasFit& fit);
    void Disable();

    /// Measures the object now, which otherwise happens late in every frame.
    void Refit();

    /// In world units, as last measured.
    Vec2 CachedObjectWorldBoundsSize() const { return _cachedObjectWorldBoundsSize; }

    /// The screen point on the rectangle's edge that lies in a direction of the object; zero without a target.
    Vec2 GetObjectBoundPositionAtDirection(EnumDirection direction) const;

private:
    void Construct(Container& container) override;
    void OnEnable() override { Follow(); }

    Routine Follow();
    Rect Measure(const Node& pose) const;

    Ref<Camera> _sceneCamera;
    CameraZoom* _cameraZoom = nullptr;
    ComponentFactory* _componentFactory = nullptr;
    Ref<InteractableObject> _target;
    Ref<SpawnableObjectBounds> _targetBounds;
    InteractableObjectCanvasUpdateBoundsType _boundsType = InteractableObjectCanvasUpdateBoundsType::None;
    Vec2 _cachedObjectWorldBoundsSize;
    bool _rotateWithObject = true;
};

}  // namespace plonx
