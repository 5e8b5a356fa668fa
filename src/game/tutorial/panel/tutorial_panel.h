#pragma once

#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace engine {
class Camera;
class Canvas;
class UiRect;
}  // namespace engine

namespace plonx {

class ComponentFactory;
class SpawnableObjectBounds;

/// Darkens the HUD round what a new player should touch, and follows it; and blocks every touch while the tour locks
/// the interface.
class TutorialPanel final : public Component {
public:
    /// The hole in the dimming, in canvas units.
    Ref<UiRect> _mask;
    /// Takes every touch while it is active.
    Ref<Node> _locker;
    /// The hole's size as it starts to move in.
    Vec2 _initailSize{1600, 1600};
    float _animationDuration = 0.4f;
    /// How much larger than an element of the HUD the hole is.
    float _additionalTargetScale = 1.2f;

    /// Frames an element of the HUD.
    void Higlite(UiRect& target, bool instant);
    /// Frames a placed object of the world.
    void Higlite(Node& target, bool instant);
    void HideHiglite();
    void SetLock(bool isActive) const;
    bool IsLocked() const;
    bool IsShown() const;
    void TestUi();
    void TestGo();

private:
    struct Placement {
        Vec2 Position;
        /// In canvas units.
        Vec2 Size;
        float Rotation = 0;
    };

    void Construct(Container& container) override;
    void Awake() override;

    void BeginHighlight();
    float CanvasScale() const;
    static Vec2 CentreOf(const UiRect& target);
    /// The element's size on the screen, enlarged, in canvas units.
    Vec2 FrameSizeOf(const UiRect& target) const;
    void PlaceMask(Vec2 position, Vec2 size) const;
    std::optional<Placement> PlacementOf(Node& target) const;
    Routine MoveInToTheElement();
    Routine MoveInToTheObject();

    ComponentFactory* _componentFactory = nullptr;
    Ref<Canvas> _canvasScaler;
    Ref<UiRect> _lastRectHiglitTransform;
    Ref<Node> _lastGoHiglitTransform;
    Ref<SpawnableObjectBounds> _bounds;
};

}  // namespace plonx
