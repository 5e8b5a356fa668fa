#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/render/textures/sprite.h"
#include "game/input_ui/windows/screen_window.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class FadeGroup;
class SignalBus;
class UiImage;
}  // namespace engine

namespace plonx {

class Button;
struct BoneSpriteData;
class ConsumableObjectsManager;
class FirstLevelPanelAnimation;
class ICameraFollowController;
class ListView;
class ListViewItem;
class ObjectData;
class ObjectsSpawner;
class OnSceneWindowsController;
class OutlineObjectService;
class RagdollController;
struct RagdollWeaponContainer;
class ScrollBorder;
struct SelectionChangedEventArgs;
class SelectionService;
class SizeButtonViewModel;
class Synchropanel;

struct EquipmentGUIShowParams final : IScreenWindowShowParams {
    /// The ragdoll to equip.
    Ref<RagdollController> BalancerController;

    explicit EquipmentGUIShowParams(Ref<RagdollController> ragdoll) : BalancerController(ragdoll) {}
};

/// The window in which one ragdoll is dressed and armed. While it is open the HUD is hidden and the camera closes in.
/// Its node stays active: it is only faded out.
class EquipmentGUI final : public Window, public IInit, public IScreenWindow {
public:
    static constexpr float ShortWidth = 150;
    static constexpr float FullWidth = 450;
    /// Where the synchro panel's usual rectangle stands while the item list is full width, and while it is short.
    static constexpr Vec2 SynchropanelStartPos{-150, 0};
    static constexpr Vec2 SynchropanelShortPos{-300, 0};

    Ref<FadeGroup> CanvasGroup;
    /// The groups, the items of the open group, and what is worn and held.
    Ref<ListView> FirstLevelMenu;
    Ref<ListView> SecondLevelMenu;
    Ref<ListView> EquippedListMenu;
    Ref<Button> EquipmentSizeButton;
    Ref<Button> InventorySizeButton;
    Ref<FadeGroup> CanvasGroupForItems;
    Ref<plonx::ScrollBorder> ScrollBorder;
    Ref<Synchropanel> synchropanel;
    SpritePtr LibraryFullSizeSprite;
    SpritePtr LibraryShortSizeSprite;
    /// Dims the scene around the ragdoll.
    Ref<UiImage> FaderImage;

    /// With the new `State`.
    Event<bool> OnIsEnabledStateChanged;

    EquipmentGUI();

    /// Whether it is shown.
    bool State() const { return _state; }

    void Init() override;
    WindowTypeEnum WindowType() const override { return WindowTypeEnum::EquipmentGUI; }
    /// Does nothing while it is shown, or without `EquipmentGUIShowParams`.
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

    // For leading the player by the hand. A button that is not there is null.

    /// While it is locked, the groups and the close button do nothing.
    void SetLockGroup(bool isLocked) { _isLockedGroup = isLocked; }
    ListViewItem* GetWeaponsButton() const;
    ListViewItem* GetDressButton() const;
    /// The cell of an element of the open group.
    ListViewItem* GetObjectButton(const DataRef& data) const;
    void IgnoreExceptWeapon() const { IgnoreExcept(GetWeaponsButton()); }
    void IgnoreExceptDress() const { IgnoreExcept(GetDressButton()); }
    void RemoveIgnore() const;

private:
    void Construct(Container& container) override;

    void SwitchState();
    void FollowRagdoll() const;
    void SetItemList() const;
    void CreateWornItems() const;
    void PlaceSynchropanel() const;
    void IgnoreExcept(const ListViewItem* button) const;

    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& args);
    void OnGroupSelected();
    Routine ChangeGroup();
    void OpenSelectedGroup();
    void CloseItems() const;
    void SetItem(const DataRef& group) const;
    bool OnEquipMenuItemClicked() const;
    bool TryEquipWeapon(const std::shared_ptr<RagdollWeaponContainer>& container) const;
    /// Whether every garment has a use left, and then spends one of each.
    bool TryConsumeGarments(const std::vector<std::shared_ptr<BoneSpriteData>>& pieces) const;

    void OnInventoryMenuItemClicked() const;
    void ShrinkSelectedItem(ListView& list) const;

    void OnEquipmentSizeButtonClicked(UIElement& sender);
    void OnInventorySizeButtonClicked(UIElement& sender);
    void OnCloseButtonQuipmentMenuClicked(UIElement& sender);

    ICameraFollowController* _cameraFollowController = nullptr;
    SignalBus* _signalBus = nullptr;
    OutlineObjectService* _outlineService = nullptr;
    FirstLevelPanelAnimation* _panelAnimation = nullptr;
    SelectionService* _selectionService = nullptr;
    ObjectsSpawner* _objectsSpawner = nullptr;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
    OnSceneWindowsController* _windowsController = nullptr;

    Ref<RagdollController> _ragdollController;
    /// The group whose items were shown last.
    Ref<ListViewItem> _openItem;
    std::shared_ptr<SizeButtonViewModel> _equipmentSizeButtonViewModel;
    std::shared_ptr<SizeButtonViewModel> _inventorySizeButtonViewModel;
    Routine _groupChange;
    Tween _fade;
    bool _state = false;
    bool _isLockedGroup = false;
};

}  // namespace plonx
