#pragma once

#include <vector>

#include "game/hud/library/library_item_view_model.h"
#include "game/hud/panels/model_view.h"
#include "game/input_ui/drag/drag_preview.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace plonx {

class ComponentFactory;
struct DragEventArgs;
class IDragAndDrop;
class ObjectOnSpawnController;
class ObjectAvailabilityService;
class ObjectData;
class ObjectsSpawner;
class OnSceneWindowsController;

/// One drag out of the library. It spawns the item's objects at once, carries them under the finger as ghosts, and
/// lets them fall where the finger lifts.
class ListViewItemDragPreview final : public ContentControl, public ISpawnPreview {
public:
    /// The root of the location under which the carried objects are gathered.
    static constexpr const char* CarrierName = "DraggedObjects";

    ListViewItemDragPreview();

    bool ProcessEvent(const InputEvent& inputEvent) override;
    /// False only while a ghost overlaps something and the debug options forbid that.
    bool CheckForSpawnPossibility() override;

private:
    void Construct(Container& container) override;

    void OnDragStart(UIElement& sender, DragEventArgs& e);
    void Spawn(const SpawnContainer& what);

    void GatherInContainer();
    void FlipSpawnedObject() const;
    void BringToFront() const;

    void OnDoDrop(UIElement& sender, DragEventArgs& e);
    void Release();

    void SetContainerPosition() const;
    void SetActivity(bool isActive) const;

    ComponentFactory* _componentFactory = nullptr;
    ObjectsSpawner* _objectsSpawner = nullptr;
    ObjectAvailabilityService* _objectAvailabilityService = nullptr;
    OnSceneWindowsController* _windowsController = nullptr;
    Ref<Camera> _sceneCamera;
    /// The preview itself moves to the drag layer, which is in another scene.
    Ref<Scene> _location;

    Ref<Node> _container;
    std::vector<Ref<Node>> _spawnedItems;
    std::vector<Ref<ObjectOnSpawnController>> _onSpawnController;
    std::vector<Ref<IDragAndDrop>> _cachedDragAndDropObject;
};

/// The picture of the dragged item, beside the finger.
class LibraryDragPreviewItem final : public ModelView<LibraryItemViewModel> {
    void Show(const LibraryItemViewModel& model) override;
};

/// The play area, as a target for what is dragged out of the library.
class GameDropArea final : public UIElement {
public:
    GameDropArea();

private:
    void OnDrop(UIElement& sender, DragEventArgs& e);
};

}  // namespace plonx
