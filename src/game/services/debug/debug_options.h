#pragma once

namespace plonx {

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

    static DebugOptions& Current();
};

}  // namespace plonx
