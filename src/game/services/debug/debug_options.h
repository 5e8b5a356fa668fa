#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/platform/local_notifications.h"
#include "engine/scene/node_template.h"

namespace engine {
class Collider;
}  // namespace engine

namespace plonx {

class DrawColliderBase;

/// What happens when a new object is dropped where it overlaps another.
enum class OnSpawnOverlapSolvingType { None = 0, BlockSpawn = 1, PhysicsParamsMod = 2 };

/// Gameplay values that a tester may change while the game runs, so they are read each time they are needed.
/// Every run starts from these defaults.
struct DebugOptions {
    /// The radius in which a touch that misses looks for an object.
    int TouchRadiusS = 4;
    /// A press on a list item that is held this long starts a drag.
    float ShortTapTimeInSecondVar = 0.125f;
    /// A press on a list item that moves this percentage of the screen's height starts a drag.
    float StartDragPercent = 1;
    /// The size of the equipment window's camera.
    float CameraScaleSize = 5;
    plonx::OnSpawnOverlapSolvingType OnSpawnOverlapSolvingType = plonx::OnSpawnOverlapSolvingType::PhysicsParamsMod;
    float OnSpawnOverlapMinDistanceFromBorder = 0.05f;
    bool EnableFPSPanel = true;
    bool EnableTimerButton = false;
    bool ShowSandboxPanelInScenarios = false;
    bool ShowSavePanelInScenarios = false;
    bool UnlockItems = false;
    int CowLevel = 1;
    int SlingshotLevel = 1;
    /// What collider outlines are made of.
    engine::TemplatePtr _colliderLineTemplate;
    /// The width of collider outlines, in hundredths of a unit.
    int _width = 0;
    /// The debug console's own scale.
    float InterfaceScale = 1;
    /// The answer to the request for the right to show notifications that was made with these options.
    engine::PermissionStatus request = engine::LocalNotifications::RequestPermission();

    static DebugOptions& Current();

    /// Gives the options the template of collider outlines, whose start width becomes `_width`.
    static void Initialize(engine::TemplatePtr colliderLineTemplate);

    bool Drawing() const { return _isDrawing; }
    /// On: outlines every collider of the loaded scenes that has none yet, and shows all the outlines. Off: hides them.
    void SetDrawing(bool value);
    int ColliderWidth() const { return _width; }
    /// Makes every outline this many hundredths of a unit wide.
    void SetColliderWidth(int value);

private:
    template <class Outline, class Shape>
    void OutlineEvery();

    bool _isDrawing = false;
    std::unordered_map<engine::Ref<engine::Collider>, engine::Ref<DrawColliderBase>> _collidersToDraw;
};

}  // namespace plonx
